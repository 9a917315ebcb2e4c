#pragma once

#include <QImage>
#include <QWidget>

namespace vantrel::ui {

// An image box: its picture drawn to fill the box. Image boxes take no input.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(QImage picture, QWidget* parent);

    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace vantrel::ui
