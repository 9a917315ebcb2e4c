/*
 * Paints the photograph's scenery with QPainter: sky, clouds, a line of trees, grass with blades
 * and flowers, a windsock, tufts along a wall and wheel patches. Positions come either from the
 * horizon's height in pixels or from a PlaneToPicture, which maps metres on an upright plane to
 * pixels. Its pixels per metre are found by mapping across 0 and across 1. Each public painter
 * seeds its own SeededRandom, so one layer's draws never shift another's, and every run draws the
 * same picture.
 */
#include "scenery.h"

#include "seeded_random.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

QColor mixed(QColor a, QColor b, double amountOfB)
{
    // t is clamped to 0..1, and the result is always opaque because a's and b's alpha are dropped.
    // Example: half way from (58, 88, 62) to (92, 124, 88) gives (75, 106, 75).
    const double t = std::clamp(amountOfB, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void paintSoftBlob(QPainter& painter, QPointF centre, double radiusX, double radiusY, QColor colour)
{
    // The gradient is built on a unit circle and the painter is scaled by the two radii, so one
    // gradient serves any ellipse. It is solid out to 0.6 of the radius, then fades to transparent
    // at the rim.
    QRadialGradient gradient(QPointF(0, 0), 1.0);
    QColor edge = colour;
    edge.setAlpha(0);
    gradient.setColorAt(0.0, colour);
    gradient.setColorAt(0.6, colour);
    gradient.setColorAt(1.0, edge);
    painter.save();
    painter.translate(centre);
    painter.scale(radiusX, radiusY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

// A cumulus: round puffs on a flat base, a little grey underneath.
void paintCloud(QPainter& painter, SeededRandom& random, QPointF base, double width)
{
    const int puffs = 7;
    for (int i = 0; i < puffs; ++i) {
        const double along = (i + 0.5) / puffs;
        // along runs from 1/14 to 13/14 across the width. bulge, the sine of pi times along, is 1
        // for the middle puff and about 0.22 for the end ones, so the middle puffs are largest and
        // sit highest.
        const double bulge = std::sin(along * 3.14159);
        const double radius = width * (0.10 + 0.12 * bulge) * random.between(0.8, 1.2);
        const QPointF centre(base.x() + (along - 0.5) * width, base.y() - radius * 0.6 - bulge * width * 0.05);
        // The grey blob goes down first, a quarter radius lower, so the white blob over it leaves
        // only a grey underside showing.
        paintSoftBlob(painter, centre + QPointF(0, radius * 0.25), radius * 1.1, radius * 0.8,
                      QColor(205, 214, 228, 200));
        paintSoftBlob(painter, centre, radius, radius * 0.85, QColor(252, 252, 255, 235));
    }
}

void paintTree(QPainter& painter, SeededRandom& random, QPointF foot, double scale)
{
    const QColor dark(58, 88, 62);
    const QColor light(92, 124, 88);
    // Height and radius are in metres times scale, the plane's pixels per metre.
    const double height = scale * random.between(6, 11);
    const double radius = scale * random.between(2.5, 4.5);
    for (int puff = 0; puff < 5; ++puff) {
        const QPointF centre(foot.x() + random.between(-0.6, 0.6) * radius,
                             foot.y() - height + radius + random.between(-0.3, 0.9) * radius);
        // Later puffs are lighter and are painted over the earlier, darker ones. The jitter can
        // push the amount below 0, which mixed clamps.
        painter.setBrush(mixed(dark, light, puff / 5.0 + random.between(-0.1, 0.1)));
        painter.drawEllipse(centre, radius * random.between(0.7, 1.0), radius * random.between(0.7, 1.0));
    }
    painter.setBrush(dark);
    // A dark band 2.2 radii wide sits just above the foot, under the crown.
    painter.drawRect(QRectF(foot.x() - radius * 1.1, foot.y() - radius * 0.9, radius * 2.2, radius * 0.9));
}

void paintGrassBlade(QPainter& painter, SeededRandom& random, QPointF root, double length)
{
    static const QColor greens[] = {{64, 118, 40}, {86, 140, 52}, {104, 156, 62}, {52, 98, 34}, {122, 170, 74}};
    // between(0, 5) never reaches 5, so the index is always 0 to 4.
    QColor colour = greens[int(random.between(0, 5))];
    colour.setAlpha(int(random.between(150, 230)));
    // The width is 12% of the length but never under 0.6 px, so short distant blades still leave a
    // mark.
    painter.setPen(QPen(colour, std::max(0.6, length * 0.12), Qt::SolidLine, Qt::RoundCap));
    const double lean = random.between(-0.35, 0.35) * length;
    painter.drawLine(root, root + QPointF(lean, -length));
}

void paintGroundMottle(QPainter& painter, SeededRandom& random, QSize size, double horizonY)
{
    for (int i = 0; i < 60; ++i) {
        const double y = random.between(horizonY, size.height() + 20);
        // nearness is 0 at the horizon and 1 at the bottom edge, a little over 1 in the 20 px
        // below it. With it, blobs grow from 20 × 4 px to 140 × 34 px.
        const double nearness = (y - horizonY) / (size.height() - horizonY);
        const QColor tone = random.chance(0.5) ? QColor(50, 96, 30, 45) : QColor(150, 190, 90, 40);
        paintSoftBlob(painter, {random.between(-20, size.width() + 20), y}, 20 + 120 * nearness, 4 + 30 * nearness,
                      tone);
    }
}

void paintFlowers(QPainter& painter, SeededRandom& random, QSize size, double horizonY)
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // No flower is placed in the 40 px just under the horizon. Flower radii grow with
        // nearness, from 0.6 to 2.0 px across.
        const double y = random.between(horizonY + 40, size.height());
        const double nearness = (y - horizonY) / (size.height() - horizonY);
        painter.setBrush(random.chance(0.7) ? QColor(250, 250, 240) : QColor(250, 220, 60));
        painter.drawEllipse(QPointF(random.between(0, size.width()), y), 0.6 + 1.4 * nearness, 0.5 + 1.0 * nearness);
    }
}

} // namespace

void paintSky(QPainter& painter, QSize size, double horizonY)
{
    QLinearGradient gradient(0, 0, 0, horizonY);
    gradient.setColorAt(0.0, QColor(62, 122, 200));
    gradient.setColorAt(0.6, QColor(128, 176, 226));
    gradient.setColorAt(1.0, QColor(200, 224, 240));
    // The fill runs one pixel past the horizon, so no gap is left against the grass, which starts
    // at the horizon.
    painter.fillRect(QRectF(0, 0, size.width(), horizonY + 1), gradient);
}

void paintClouds(QPainter& painter, QSize size, double horizonY)
{
    SeededRandom random(20240611);
    paintCloud(painter, random, {size.width() * 0.78, horizonY * 0.28}, 190);
    paintCloud(painter, random, {size.width() * 0.20, horizonY * 0.18}, 150);
    paintCloud(painter, random, {size.width() * 0.52, horizonY * 0.45}, 90);
    paintCloud(painter, random, {size.width() * 0.96, horizonY * 0.62}, 120);
}

void paintDistantTrees(QPainter& painter, const PlaneToPicture& treeLine)
{
    SeededRandom random(7);
    painter.setPen(Qt::NoPen);
    // Pixels per metre on the tree line, taken from the gap between across 0 and across 1.
    const double scale = std::abs(treeLine(1, 0).x() - treeLine(0, 0).x());
    // Trees are placed 3 to 6 m apart, from 60 m left to 60 m right of the plane's zero. They all
    // draw from one generator, so changing how many numbers one tree uses moves every tree after
    // it.
    for (double across = -60; across < 60; across += random.between(3, 6))
        paintTree(painter, random, treeLine(across, 0), scale);
}

void paintGrass(QPainter& painter, QSize size, double horizonY)
{
    QLinearGradient gradient(0, horizonY, 0, size.height());
    gradient.setColorAt(0.0, QColor(132, 168, 92));
    gradient.setColorAt(0.3, QColor(98, 150, 60));
    gradient.setColorAt(1.0, QColor(70, 128, 42));
    painter.fillRect(QRectF(0, horizonY, size.width(), size.height() - horizonY), gradient);
    // One generator serves the mottle, the blades and the flowers, in that order, so changing how
    // many numbers one of them uses changes the ones after it.
    SeededRandom random(1903);
    paintGroundMottle(painter, random, size, horizonY);
    for (int i = 0; i < 14000; ++i) {
        const double y = random.between(horizonY + 1, size.height() + 8);
        const double nearness = (y - horizonY) / (size.height() - horizonY);
        // Length grows with the square of nearness: 1 px at the horizon, 3.75 px half way down and
        // 12 px at the bottom.
        paintGrassBlade(painter, random, {random.between(-5, size.width() + 5), y}, 1.0 + 11.0 * nearness * nearness);
    }
    paintFlowers(painter, random, size, horizonY);
}

void paintTuftsAlong(QPainter& painter, const PlaneToPicture& plane, double fromAcross, double toAcross)
{
    SeededRandom random(311);
    const double scale = std::abs(plane(1, 0).x() - plane(0, 0).x());
    for (double across = fromAcross; across < toAcross; across += random.between(0.02, 0.08))
        paintGrassBlade(painter, random, plane(across, random.between(-0.15, 0.0)), scale * random.between(0.08, 0.25));
}

void paintWindsock(QPainter& painter, const PlaneToPicture& plane)
{
    const double poleAcross = 0;
    const double poleTop = 5.5;
    // The pole is drawn 0.12 m wide on the plane, but never under 1 px.
    painter.setPen(QPen(QColor(90, 90, 95), std::max(1.0, plane(0.12, 0).x() - plane(0, 0).x())));
    painter.drawLine(plane(poleAcross, 0), plane(poleAcross, poleTop));
    painter.setPen(Qt::NoPen);
    const int bands = 5;
    for (int band = 0; band < bands; ++band) {
        const double from = band * 0.5;
        const double to = from + 0.5;
        // The sock's half-height tapers from 0.45 m at the pole to 0.2 m at its end, 2.5 m out. It
        // droops 0.18 m per metre, so the tip hangs 0.45 m low. Bands alternate orange and white,
        // starting with orange at the pole.
        auto radius = [](double along) { return 0.45 - along * 0.1; };
        auto droop = [](double along) { return -along * 0.18; };
        QPolygonF shape{plane(poleAcross + from, poleTop + radius(from) + droop(from)),
                        plane(poleAcross + to, poleTop + radius(to) + droop(to)),
                        plane(poleAcross + to, poleTop - radius(to) + droop(to)),
                        plane(poleAcross + from, poleTop - radius(from) + droop(from))};
        painter.setBrush(band % 2 == 0 ? QColor(238, 110, 30) : QColor(245, 245, 240));
        painter.drawPolygon(shape);
    }
}

void paintContactShadow(QPainter& painter, QPointF centre, double radius)
{
    // The patch is a soft blob flattened to 0.35 of its width.
    paintSoftBlob(painter, centre, radius, radius * 0.35, QColor(20, 40, 10, 150));
}
