#include "ui/model/choice_marker.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace vantrel::ui {

ChoiceMarker::ChoiceMarker(QWidget* parent) : QRadioButton(parent)
{
    // A button fills its box with the Button role; a marker stands on its
    // back colour, which the window model gives as the Window role.
    setBackgroundRole(QPalette::Window);
}

void ChoiceMarker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus; // the focus ring shows it
    const int natural = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int diameter = std::min({natural, width(), height()});
    option.rect = QRect(0, (height() - diameter) / 2, diameter, diameter);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
}

bool ChoiceMarker::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

} // namespace vantrel::ui
