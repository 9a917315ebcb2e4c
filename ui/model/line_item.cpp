/*
 * Draws a line and any arrow-head strokes as a widget sized to cover them all. The constructor
 * sets the geometry from the strokes' bounding box, widened by the pen, and keeps each stroke
 * shifted into the widget's own coordinates for paintEvent to draw.
 */
#include "ui/model/line_item.h"

#include <QPainter>

#include "ui/desktop/device_pixels.h"

namespace vantrel::ui {

LineItem::LineItem(QLineF line, QColor colour, int penWidth, QLineF headLeft, QLineF headRight, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_penWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    std::vector<QLineF> strokes{line};
    if (!headLeft.isNull())
        strokes.push_back(headLeft);
    if (!headRight.isNull())
        strokes.push_back(headRight);
    QRectF bounds;
    for (const QLineF& s : strokes)
        bounds |= QRectF(s.p1(), s.p2()).normalized();
    // Widened by the pen width on each side, and by one more pixel at right and bottom, so that a
    // thick stroke along the box's edge stays inside the widget.
    const QRect box = bounds.toAlignedRect().adjusted(-penWidth, -penWidth, penWidth + 1, penWidth + 1);
    setGeometry(box);
    for (const QLineF& s : strokes)
        m_strokes.push_back(s.translated(-box.topLeft()));
}

void LineItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DevicePixels device(painter);
    painter.setPen(QPen(m_colour, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& s : m_strokes) {
        // Horizontal and vertical strokes go through DevicePixels when it reports the device
        // axis-aligned; every other stroke is drawn by the painter.
        if (device.axisAligned() && (s.x1() == s.x2() || s.y1() == s.y2()))
            device.straightStroke(painter, s, m_colour, m_penWidth);
        else
            painter.drawLine(s);
    }
}

} // namespace vantrel::ui
