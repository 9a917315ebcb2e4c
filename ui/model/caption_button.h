#pragma once

#include <QPushButton>
#include <QString>

namespace vantrel::ui {

// A command button whose caption Qt's word wrap (Qt::TextWordWrap) breaks
// into lines inside the button, while text() keeps the caption as written.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vantrel::ui
