#include "ui/model/image_box.h"

#include <QPaintEngine>
#include <QPainter>

#include <utility>

namespace vantrel::ui {

ImageBox::ImageBox(QImage picture, QWidget* parent) : QWidget(parent), m_picture(std::move(picture))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        return;
    // On paper (printing records the window as a picture) the image goes as
    // an image: a page holding a brush of it came out of the print server
    // blank.
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.drawImage(rect(), m_picture);
        return;
    }
    // On the screen the box is filled with the picture as a brush:
    // drawImage() takes Qt's direct scaling for a 32-bit picture, which
    // places the box's edges its own way and at 125 % left out the
    // photograph's bottom row of device pixels. Filled, the picture covers
    // the device pixels it always has.
    QBrush picture(m_picture);
    picture.setTransform(
        QTransform::fromScale(width() / double(m_picture.width()), height() / double(m_picture.height())));
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    painter.drawRect(rect());
}

} // namespace vantrel::ui
