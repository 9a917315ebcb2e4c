#pragma once

#include <QRadioButton>

namespace vantrel::ui {

// An option button drawn as a circle that fits its box, so that a marker
// only as wide as its circle still shows one.
class ChoiceMarker : public QRadioButton {
    Q_OBJECT
public:
    explicit ChoiceMarker(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace vantrel::ui
