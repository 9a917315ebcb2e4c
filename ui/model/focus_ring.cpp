#include "ui/model/focus_ring.h"

#include <QPaintEngine>
#include <QPainter>

#include "ui/desktop/device_pixels.h"
#include "ui/desktop/look.h"

namespace vantrel::ui {

FocusRing::FocusRing(QWidget* area) : QWidget(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(QWidget* focused)
{
    if (!focused || focused == this || focused->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    // Cut at the area's edge, where it runs along the control's own edge.
    constexpr int reach = kGap + kThickness;
    setGeometry(focused->geometry().adjusted(-reach, -reach, reach, reach) & parentWidget()->rect());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A window printed (recorded as a picture first) shows no focus on paper.
    if (painter.paintEngine()->type() == QPaintEngine::Picture)
        return;
    DevicePixels(painter).frame(painter, rect(), look::kFocusRing, kThickness);
}

} // namespace vantrel::ui
