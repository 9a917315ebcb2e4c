#include "ui/model/scroll_bar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>

#include <algorithm>

#include "ui/desktop/look.h"

namespace vantrel::ui {

namespace {

// Fusion's thumb is at least 26 pixels long: on the windows' short bars it
// fills the whole groove and leaves no track to click. The layouts were
// drawn with thumbs of 8 pixels.
class ShortBarStyle : public QProxyStyle {
public:
    ShortBarStyle() : QProxyStyle(look::newStyle()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_ScrollBarSliderMin ? std::min(size, 8) : size;
    }
};

QStyle* shortBarStyle()
{
    static QPointer<QStyle> shared;
    if (!shared) {
        shared = new ShortBarStyle;
        shared->setParent(QCoreApplication::instance());
    }
    return shared;
}

} // namespace

ScrollBar::ScrollBar(int leftEnd, int rightEnd, int largeStep, int start, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
    // Qt keeps minimum <= maximum; a bar whose left end is its larger value
    // is drawn mirrored, and its mouse actions are mirrored to match.
    setInvertedAppearance(leftEnd > rightEnd);
    setSingleStep(1);
    setPageStep(largeStep);
    setValue(start);
    setTracking(false);
    setStyle(shortBarStyle());
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::mirrorMouseAction);
}

bool ScrollBar::event(QEvent* event)
{
    // A user scrolling with the pointer resting over a bar would change a
    // weighing figure unnoticed. The wheel goes on to the window, which
    // does nothing with it. (QScrollBar takes the wheel in event(), not in
    // wheelEvent().)
    if (event->type() == QEvent::Wheel) {
        event->ignore();
        return false;
    }
    return QScrollBar::event(event);
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_byMouse = true;
    QScrollBar::mousePressEvent(event);
    m_byMouse = false;
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt runs a bar's keys by value, and steps a horizontal bar backwards on
    // the arrow keys; a bar whose left end is its larger value then went the
    // wrong way on every key. Each key moves the thumb as drawn: Left, PageUp
    // and Home towards the left end, Right, PageDown and End towards the right.
    struct KeyMove {
        int key;
        bool rightwards;
        SliderAction up;   // towards the maximum
        SliderAction down; // towards the minimum
    };
    static constexpr KeyMove kMoves[] = {
        {Qt::Key_Left, false, SliderSingleStepAdd, SliderSingleStepSub},
        {Qt::Key_Right, true, SliderSingleStepAdd, SliderSingleStepSub},
        {Qt::Key_PageUp, false, SliderPageStepAdd, SliderPageStepSub},
        {Qt::Key_PageDown, true, SliderPageStepAdd, SliderPageStepSub},
        {Qt::Key_Home, false, SliderToMaximum, SliderToMinimum},
        {Qt::Key_End, true, SliderToMaximum, SliderToMinimum},
    };
    const auto move = std::ranges::find(kMoves, event->key(), &KeyMove::key);
    if (move == std::end(kMoves)) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(move->rightwards != invertedAppearance() ? move->up : move->down);
    event->accept();
}

void ScrollBar::timerEvent(QTimerEvent* event)
{
    // An arrow or the track held down repeats its action from a timer.
    m_byMouse = true;
    QScrollBar::timerEvent(event);
    m_byMouse = false;
}

void ScrollBar::mirrorMouseAction(int action)
{
    // The arrow keys follow the drawing (keyPressEvent); Qt's mouse actions do not.
    if (!m_byMouse || !invertedAppearance())
        return;
    int step = 0;
    switch (action) {
    case SliderSingleStepAdd: step = -singleStep(); break;
    case SliderSingleStepSub: step = singleStep(); break;
    case SliderPageStepAdd: step = -pageStep(); break;
    case SliderPageStepSub: step = pageStep(); break;
    default: return;
    }
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
}

} // namespace vantrel::ui
