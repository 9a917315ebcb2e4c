#pragma once

#include <QWidget>

namespace vantrel::ui {

// The keyboard focus, drawn as a ring just outside the control that has it
// and in front of its neighbours, so that a marker no wider than its circle
// or a bar's arrows keep their own drawing inside it. One for each window's
// inside area; it shows only while its window has the keyboard.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThickness = 2; // logical pixels
    static constexpr int kGap = 1;       // between the ring and the control

    explicit FocusRing(QWidget* area);

    // Rings the control that has just taken the focus, if it is one of this
    // area's; otherwise the ring goes.
    void follow(QWidget* focused);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vantrel::ui
