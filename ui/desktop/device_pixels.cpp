/*
 * Maps between logical and device coordinates through a painter's device transform and its
 * inverse, rounding edges to whole device pixels. Borders and straight strokes are then filled as
 * rectangles on those pixels rather than drawn with a pen.
 */
#include "ui/desktop/device_pixels.h"

#include <QColor>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vantrel::ui {

namespace {

double snap(double device)
{
    // Halves round up in both signs, so an edge at -0.5 goes to 0 and one at 2.5 goes to 3.
    return std::floor(device + 0.5);
}

double devicePixels(int penWidth, double scale)
{
    // Never under one device pixel: a pen of 3 at scale 1.5 gives 5, and a pen of 1 at 1.25 gives
    // 1.
    return std::max(1.0, std::round(penWidth * scale));
}

} // namespace

DevicePixels::DevicePixels(const QPainter& painter)
    : m_toDevice(painter.deviceTransform()), m_toLogical(m_toDevice.inverted())
{}

QRectF DevicePixels::owned(const QRectF& box) const
{
    const QRectF device = m_toDevice.mapRect(box);
    // At scale 1.25, a box from 0 to 10 spans device 0 to 12.5, which snaps to 13, or 10.4
    // logical.
    return m_toLogical.mapRect(
        QRectF(QPointF(snap(device.left()), snap(device.top())), QPointF(snap(device.right()), snap(device.bottom()))));
}

QSizeF DevicePixels::thickness(int penWidth) const
{
    // A pen of 1 at scale 1.25 is one device pixel, or 0.8 logical.
    return {devicePixels(penWidth, m_toDevice.m11()) / m_toDevice.m11(),
            devicePixels(penWidth, m_toDevice.m22()) / m_toDevice.m22()};
}

void DevicePixels::frame(QPainter& painter, const QRectF& box, const QColor& colour, int penWidth) const
{
    const QRectF outer = owned(box);
    const QSizeF pen = thickness(penWidth);
    // Four filled bands, each inside the owned box, stand in for a pen so no side falls outside.
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), pen.height()), colour);
    painter.fillRect(QRectF(outer.left(), outer.bottom() - pen.height(), outer.width(), pen.height()), colour);
    painter.fillRect(QRectF(outer.left(), outer.top(), pen.width(), outer.height()), colour);
    painter.fillRect(QRectF(outer.right() - pen.width(), outer.top(), pen.width(), outer.height()), colour);
}

void DevicePixels::straightStroke(QPainter& painter, const QLineF& stroke, const QColor& colour, int penWidth) const
{
    // Equal y values make a horizontal stroke; any other is handled as vertical.
    const bool across = stroke.y1() == stroke.y2();
    const double along1 = across ? std::min(stroke.x1(), stroke.x2()) : std::min(stroke.y1(), stroke.y2());
    const double along2 = across ? std::max(stroke.x1(), stroke.x2()) : std::max(stroke.y1(), stroke.y2());
    const double middle = (across ? stroke.y1() : stroke.x1()) + 0.5; // an aliased pen fills the pixel below and right
    const double scaleAlong = across ? m_toDevice.m11() : m_toDevice.m22();
    const double scaleAcross = across ? m_toDevice.m22() : m_toDevice.m11();
    const double offsetAlong = across ? m_toDevice.dx() : m_toDevice.dy();
    const double offsetAcross = across ? m_toDevice.dy() : m_toDevice.dx();
    const double thick = devicePixels(penWidth, scaleAcross);
    const double start = snap(middle * scaleAcross + offsetAcross - thick / 2);
    const double from = snap(along1 * scaleAlong + offsetAlong);
    // At least one device pixel long, so a zero-length stroke still shows.
    const double to = std::max(from + 1, snap(along2 * scaleAlong + offsetAlong));
    const auto logicalAlong = [&](double device) { return (device - offsetAlong) / scaleAlong; };
    const auto logicalAcross = [&](double device) { return (device - offsetAcross) / scaleAcross; };
    const QRectF band = across ? QRectF(QPointF(logicalAlong(from), logicalAcross(start)),
                                        QPointF(logicalAlong(to), logicalAcross(start + thick)))
                               : QRectF(QPointF(logicalAcross(start), logicalAlong(from)),
                                        QPointF(logicalAcross(start + thick), logicalAlong(to)));
    painter.fillRect(band, colour);
}

bool DevicePixels::axisAligned() const
{
    // Identity, translation and scaling pass; rotation, shear and projection do not.
    return m_toDevice.type() <= QTransform::TxScale;
}

} // namespace vantrel::ui
