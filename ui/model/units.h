#pragma once

// The tables' units in Qt's: places in twips to logical pixels, colours in
// the tables' notation, the tables' font and their texts.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include <string_view>

#include "ui/model/window_design.h"

namespace vantrel::ui {

// Twips to logical pixels: 15 twips make one pixel.
inline constexpr double kTwipsPerPixel = 15.0;
// The nearest whole pixel, half away from zero.
int toWholePixels(double twips);
QRect toPixels(TwipRect rect, double verticalUnit = 1.0);
QPointF toPixels(TwipPoint point, double verticalUnit = 1.0);
QColor toQColor(Colour colour);
QFont toQFont(Font font);
// A table's text (UTF-8).
QString toQString(std::string_view text);

} // namespace vantrel::ui
