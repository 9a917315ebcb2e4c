#include "ui/model/units.h"

#include <cmath>

namespace vantrel::ui {

int toWholePixels(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QRect toPixels(TwipRect rect, double verticalUnit)
{
    return QRect(toWholePixels(rect.left), toWholePixels(rect.top * verticalUnit), toWholePixels(rect.width),
                 toWholePixels(rect.height * verticalUnit));
}

QPointF toPixels(TwipPoint point, double verticalUnit)
{
    return QPointF(std::round(point.x / kTwipsPerPixel), std::round(point.y * verticalUnit / kTwipsPerPixel));
}

QColor toQColor(Colour colour)
{
    return QColor(colour.red(), colour.green(), colour.blue());
}

QFont toQFont(Font font)
{
    // Named by its stand-in: asking for "MS Sans Serif" first costs a fruitless
    // search of the font database at start-up.
    QFont result(QStringLiteral("Liberation Sans"));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    return result;
}

} // namespace vantrel::ui
