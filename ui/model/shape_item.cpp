#include "ui/model/shape_item.h"

#include <QPainter>

#include <algorithm>

#include "ui/desktop/device_pixels.h"

namespace vantrel::ui {

ShapeItem::ShapeItem(ShapeKind kind, QColor border, int borderWidth, Fill fill, QColor fillColour, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_border(border), m_borderWidth(borderWidth), m_fill(fill),
      m_fillColour(fillColour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DevicePixels device(painter);
    // The border lies inside the box, on the device pixels the box owns.
    const QRectF owned = device.owned(rect());
    const QSizeF pen = device.thickness(m_borderWidth);
    QBrush fill;
    switch (m_fill) {
    case Fill::Transparent: break;
    case Fill::Solid: fill = QBrush(m_fillColour); break;
    case Fill::DiagonalCross: fill = QBrush(m_fillColour, Qt::DiagCrossPattern); break;
    }
    if (m_kind == ShapeKind::Rectangle) {
        if (fill.style() != Qt::NoBrush)
            painter.fillRect(owned.adjusted(pen.width(), pen.height(), -pen.width(), -pen.height()), fill);
        device.frame(painter, rect(), m_border, m_borderWidth);
        return;
    }
    // The pen's middle runs half its width inside the box's edge.
    QRectF box = owned.adjusted(pen.width() / 2, pen.height() / 2, -pen.width() / 2, -pen.height() / 2);
    if (m_kind == ShapeKind::Circle) {
        const double diameter = std::min(box.width(), box.height());
        box = QRectF(box.center() - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter));
    }
    // The hatching scales with the drawing, so that on paper it keeps its
    // spacing on the screen rather than shrinking to a tint.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::NonCosmeticBrushPatterns);
    painter.setBrush(fill);
    painter.setPen(QPen(m_border, std::min(pen.width(), pen.height())));
    painter.drawEllipse(box);
}

} // namespace vantrel::ui
