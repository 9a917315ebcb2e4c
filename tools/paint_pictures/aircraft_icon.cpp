#include "aircraft_icon.h"

#include "display_colours.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRgb>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <optional>

namespace {

// The drawing is laid out on the 32-pixel grid of the window icon, so each
// part sits where its pixels are there; an outline runs along the middle of
// the pixels that draw it.
constexpr double kGrid = 32;
constexpr double kOutlineWidth = 0.6;
// Thinner than this, an outline at 48 px fades to grey.
constexpr double kThinnestOutlinePixels = 1.25;

// The window icon's colours, so that both icons are plainly one aircraft.
using namespace display_colours;

struct Part {
    QPainterPath path;
    std::optional<QRgb> fill;
    bool outlined = true;
};

QPainterPath ellipse(double centreX, double centreY, double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(QPointF(centreX, centreY), radiusX, radiusY);
    return path;
}

QPainterPath roundedRect(double left, double top, double width, double height, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, width, height), radius, radius);
    return path;
}

// Wide at the wing, narrowing behind it to the tail, with a rounded cowling.
QPainterPath fuselage()
{
    QPainterPath path;
    path.moveTo(14.4, 3.6);
    path.cubicTo(13.7, 3.9, 13.5, 4.6, 13.5, 5.5);
    path.lineTo(13.5, 17.0);
    path.cubicTo(13.5, 18.6, 14.5, 19.2, 14.5, 20.5);
    path.lineTo(14.6, 27.6);
    path.cubicTo(14.6, 28.4, 15.2, 28.7, 16.0, 28.7);
    path.cubicTo(16.8, 28.7, 17.4, 28.4, 17.4, 27.6);
    path.lineTo(17.5, 20.5);
    path.cubicTo(17.5, 19.2, 18.5, 18.6, 18.5, 17.0);
    path.lineTo(18.5, 5.5);
    path.cubicTo(18.5, 4.6, 18.3, 3.9, 17.6, 3.6);
    path.cubicTo(16.6, 3.3, 15.4, 3.3, 14.4, 3.6);
    path.closeSubpath();
    return path;
}

// The shaded right-hand side of the fuselage, one pixel column in the
// window icon: it follows the fuselage's right edge, under its outline.
QPainterPath fuselageShade()
{
    QPainterPath path;
    path.moveTo(17.3, 3.5);
    path.lineTo(17.6, 3.6);
    path.cubicTo(18.3, 3.9, 18.5, 4.6, 18.5, 5.5);
    path.lineTo(18.5, 17.0);
    path.cubicTo(18.5, 18.6, 17.5, 19.2, 17.5, 20.5);
    path.lineTo(17.4, 27.6);
    path.cubicTo(17.4, 28.3, 17.0, 28.65, 16.4, 28.7);
    path.lineTo(16.4, 20.5);
    path.lineTo(17.3, 18.0);
    path.closeSubpath();
    return path;
}

// Back to front, as they overlap: the fuselage lies on the wing and the
// tailplane, the markings and the canopy on top.
QList<Part> partsOnWindowIconGrid()
{
    return {
        {ellipse(12.6, 2.5, 3.4, 0.65), kGrey},
        {ellipse(19.4, 2.5, 3.4, 0.65), kGrey},
        {roundedRect(1.5, 8.5, 29, 7, 1.5), kYellow},
        {roundedRect(8.5, 23.5, 15, 3, 1.2), kYellow},
        {fuselage(), kCyan, false},
        {fuselageShade(), kTeal, false},
        {fuselage(), std::nullopt},
        {ellipse(8, 12, 2, 2), kNavy, false},
        {ellipse(24, 12, 2, 2), kNavy, false},
        {ellipse(16, 11, 1.1, 1.5), kTeal},
        {ellipse(15.7, 10.4, 0.35, 0.55), kWhite, false},
        {ellipse(16, 2.6, 1.15, 1.5), kWhite},
    };
}

// The window icon leaves more room below the aircraft than above; a menu
// icon stands in the middle of its square.
QList<Part> aircraftParts()
{
    const QTransform centred = QTransform::fromTranslate(0, 1);
    QList<Part> parts = partsOnWindowIconGrid();
    for (Part& part : parts)
        part.path = centred.map(part.path);
    return parts;
}

QString svgNumber(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString svgColour(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QChar(u'0'));
}

// Every part is a closed outline, so each figure ends with Z.
QString svgPathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = svgNumber(element.x) + u' ' + svgNumber(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                data += QStringLiteral("Z");
            data += u'M' + point;
            break;
        case QPainterPath::LineToElement: data += u'L' + point; break;
        case QPainterPath::CurveToElement: data += u'C' + point; break;
        case QPainterPath::CurveToDataElement: data += u' ' + point; break;
        }
    }
    return data + u'Z';
}

} // namespace

QImage paintAircraftIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);
    const double outlineWidth = std::max(kOutlineWidth, kThinnestOutlinePixels * kGrid / size);
    const QPen outline(QColor::fromRgba(kBlack), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const Part& part : aircraftParts()) {
        if (part.fill)
            painter.fillPath(part.path, QColor::fromRgba(*part.fill));
        if (part.outlined)
            painter.strokePath(part.path, outline);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray aircraftIconSvg()
{
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 %1 %1\">\n"
                       "  <title>Vantrel</title>\n"
                       "  <g stroke=\"#000000\" stroke-width=\"%2\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
                       "fill-rule=\"evenodd\">\n")
            .arg(svgNumber(kGrid), svgNumber(kOutlineWidth));
    for (const Part& part : aircraftParts()) {
        svg += QStringLiteral("    <path fill=\"%1\"%2 d=\"%3\"/>\n")
                   .arg(part.fill ? svgColour(*part.fill) : QStringLiteral("none"),
                        part.outlined ? QString() : QStringLiteral(" stroke=\"none\""), svgPathData(part.path));
    }
    svg += QStringLiteral("  </g>\n</svg>\n");
    return svg.toUtf8();
}
