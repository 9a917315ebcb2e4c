#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTransform>

class QColor;
class QLineF;
class QPainter;

namespace vantrel::ui {

// Draws on whole device pixels. At a fractional scale (125 %, 150 %) a box's
// logical edges fall inside device pixels, and each such pixel belongs to
// the box that holds its centre: a one-pixel pen on the box's edge can land
// in a pixel the box does not own, and that side of it vanishes. So borders
// and straight lines are filled on the device pixels the box owns, a whole
// number of them thick.
class DevicePixels {
public:
    explicit DevicePixels(const QPainter& painter);

    // The box's own device pixels, in logical coordinates.
    QRectF owned(const QRectF& box) const;

    // A pen width in logical pixels, as a whole number of device pixels across x and down y.
    QSizeF thickness(int penWidth) const;

    // A border of the given width inside the box's own pixels.
    void frame(QPainter& painter, const QRectF& box, const QColor& colour, int penWidth) const;

    // A horizontal or vertical stroke as a flat-ended band of whole device
    // pixels, centred where an aliased logical pen would lie.
    void straightStroke(QPainter& painter, const QLineF& stroke, const QColor& colour, int penWidth) const;

    // Whether the painter only scales and moves, as on a screen or a page.
    bool axisAligned() const;

private:
    QTransform m_toDevice;
    QTransform m_toLogical;
};

} // namespace vantrel::ui
