#pragma once

#include <QScrollBar>

namespace vantrel::ui {

// A horizontal scroll bar whose left end is always its first limit, even
// where that is the larger one. Its value is reported once a click is done
// or a dragged thumb is let go, never while dragging. The mouse wheel does
// not move it.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(int leftEnd, int rightEnd, int largeStep, int start, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void mirrorMouseAction(int action);

    bool m_byMouse = false;
};

} // namespace vantrel::ui
