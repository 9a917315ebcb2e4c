/*
 * Paints the gable end of a plank building through a PlaneToPicture mapping, which turns wall
 * coordinates (across, up) into picture points. paintBuilding lays down the walls, doors, window
 * and vent in turn, and the roof edges last, so later parts cover earlier ones. Every helper
 * changes the painter's pen and brush. Each board pattern is drawn from a SeededRandom with a
 * fixed seed, so the same picture comes out on every run.
 */
#include "scenery.h"

#include "seeded_random.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWallWidth = 13.0;
constexpr double kEaveHeight = 3.4;
constexpr double kRidgeHeight = 5.8;
constexpr double kPlankWidth = 0.24;

const QColor kWallWood(156, 104, 62);
const QColor kDoorWood(128, 80, 46);
const QColor kTrim(226, 218, 200);
const QColor kRoofEdge(74, 52, 40);

// The rectangle between two across and two up values, in picture points.
QPolygonF area(const PlaneToPicture& wall, double left, double bottom, double right, double top)
{
    // The corners go round in order, so the polygon never crosses itself, even when the mapping
    // turns the rectangle into a general quadrilateral.
    return {wall(left, bottom), wall(right, bottom), wall(right, top), wall(left, top)};
}

QColor varied(SeededRandom& random, QColor base, int spread)
{
    // `shift` lightens or darkens all three channels together, while `warm` pushes red and blue
    // apart, so planks differ in warmth as well as lightness; the clamps keep each channel within
    // 0 to 255.
    const int shift = int(random.between(-spread, spread + 1));
    const int warm = int(random.between(-spread / 2, spread / 2 + 1));
    return QColor(std::clamp(base.red() + shift + warm, 0, 255), std::clamp(base.green() + shift, 0, 255),
                  std::clamp(base.blue() + shift - warm, 0, 255));
}

void paintGrain(QPainter& painter, SeededRandom& random, const PlaneToPicture& wall, double left, double bottom,
                double top, QColor plank)
{
    painter.setPen(QPen(plank.darker(118), 0.6));
    for (int line = 0; line < 2; ++line) {
        // Each grain line starts 0.04 inside the plank's edges, runs 0.5 to 2.0 up the wall with a
        // slight lean, and is cut off at the top.
        const double across = left + random.between(0.04, kPlankWidth - 0.04);
        const double from = random.between(bottom, top);
        painter.drawLine(wall(across, from),
                         wall(across + random.between(-0.02, 0.02), std::min(top, from + random.between(0.5, 2.0))));
    }
    // About one plank in four gets a knot; its radii are in picture points, so it keeps the same
    // size whatever the mapping.
    if (random.chance(0.25)) {
        const QPointF knot =
            wall(left + random.between(0.06, kPlankWidth - 0.06), random.between(bottom + 0.3, top - 0.3));
        painter.setPen(Qt::NoPen);
        painter.setBrush(plank.darker(150));
        painter.drawEllipse(knot, 1.0, 1.4);
    }
}

// Upright boards with a dark seam between each pair.
void paintPlanks(QPainter& painter, const PlaneToPicture& wall, double left, double right, double bottom, double top,
                 QColor base, std::uint32_t seed)
{
    // The generator is shared with paintGrain, so the number and order of draws per plank fix the
    // pattern; one seed always gives the same boards.
    SeededRandom random(seed);
    // The 1e-6 stops float error from adding an empty plank; the last plank is cut by the min
    // below, so 13 across gives 54 full planks and one 0.04 wide.
    for (double across = left; across < right - 1e-6; across += kPlankWidth) {
        const double plankRight = std::min(right, across + kPlankWidth);
        const QColor plank = varied(random, base, 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(plank);
        painter.drawPolygon(area(wall, across, bottom, plankRight, top));
        paintGrain(painter, random, wall, across, bottom, top, plank);
        // The seam sits on each plank's right edge, drawn after its grain, the last plank
        // included.
        painter.setPen(QPen(base.darker(190), 0.8));
        painter.drawLine(wall(plankRight, bottom), wall(plankRight, top));
    }
}

QPainterPath wallOutline(const PlaneToPicture& wall)
{
    QPainterPath outline;
    outline.addPolygon(QPolygonF{wall(0, 0), wall(kWallWidth, 0), wall(kWallWidth, kEaveHeight),
                                 wall(kWallWidth / 2, kRidgeHeight), wall(0, kEaveHeight)});
    outline.closeSubpath();
    return outline;
}

void paintWalls(QPainter& painter, const PlaneToPicture& wall)
{
    painter.save();
    // The planks are full rectangles up to the ridge height; the clip trims them to the gable's
    // five-sided outline.
    painter.setClipPath(wallOutline(wall));
    paintPlanks(painter, wall, 0, kWallWidth, 0, kRidgeHeight, kWallWood, 42);
    // Rain splash darkens the boards near the ground; the eaves shade the top.
    QLinearGradient weathering(wall(0, 0), wall(0, 1.2));
    weathering.setColorAt(0, QColor(40, 25, 10, 90));
    weathering.setColorAt(1, QColor(40, 25, 10, 0));
    painter.fillPath(wallOutline(wall), weathering);
    // Restoring lifts the clip, so the foundation strip below can reach just past the wall's
    // outline.
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 148, 140));
    painter.drawPolygon(area(wall, -0.05, -0.05, kWallWidth + 0.05, 0.22));
    painter.setBrush(kTrim);
    // Corner boards 0.16 wide, from the top of the foundation to the eaves.
    painter.drawPolygon(area(wall, 0, 0.22, 0.16, kEaveHeight));
    painter.drawPolygon(area(wall, kWallWidth - 0.16, 0.22, kWallWidth, kEaveHeight));
}

void paintRoofEdges(QPainter& painter, const PlaneToPicture& wall)
{
    const double overhang = 0.45;
    // The roof's rise per unit across: (5.8 - 3.4) / 6.5 ≈ 0.369, so eaveUp ≈ 3.4 - 0.45 × 0.369 ≈
    // 3.23, carrying the roof line on past the wall.
    const double slope = (kRidgeHeight - kEaveHeight) / (kWallWidth / 2);
    const double eaveUp = kEaveHeight - overhang * slope;
    // A translucent band 0.5 deep under the roof line, drawn before the boards so that they sit on
    // top of it.
    const QPolygonF shade{wall(0, kEaveHeight),
                          wall(kWallWidth / 2, kRidgeHeight),
                          wall(kWallWidth, kEaveHeight),
                          wall(kWallWidth, kEaveHeight - 0.5),
                          wall(kWallWidth / 2, kRidgeHeight - 0.5),
                          wall(0, kEaveHeight - 0.5)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 18, 8, 70));
    painter.drawPolygon(shade);
    // One pass per roof slope; only the eave end changes, mirrored about the ridge.
    for (double side : {-1.0, 1.0}) {
        const double eaveAcross = side < 0 ? -overhang : kWallWidth + overhang;
        const QPolygonF board{wall(eaveAcross, eaveUp), wall(kWallWidth / 2, kRidgeHeight + 0.05),
                              wall(kWallWidth / 2, kRidgeHeight + 0.40), wall(eaveAcross, eaveUp + 0.35)};
        painter.setBrush(kRoofEdge);
        painter.drawPolygon(board);
        // A 0.12-deep red strip along the top of each roof board.
        const QPolygonF flashing{wall(eaveAcross, eaveUp + 0.35), wall(kWallWidth / 2, kRidgeHeight + 0.40),
                                 wall(kWallWidth / 2, kRidgeHeight + 0.52), wall(eaveAcross, eaveUp + 0.47)};
        painter.setBrush(QColor(150, 58, 44));
        painter.drawPolygon(flashing);
    }
}

// A ledged and braced door leaf: rails across, a diagonal brace between.
void paintDoorLeaf(QPainter& painter, const PlaneToPicture& wall, double left, double right, double top,
                   std::uint32_t seed)
{
    // The boards start at 0.22, above the foundation strip.
    paintPlanks(painter, wall, left, right, 0.22, top, kDoorWood, seed);
    const QColor batten = kDoorWood.lighter(118);
    const double rail = 0.2;
    painter.setPen(QPen(kDoorWood.darker(200), 0.8));
    painter.setBrush(batten);
    // Two rails 0.45 in from the leaf's bottom and top, with a brace from the lower left to the
    // upper right that is 1.4 rails wide across.
    painter.drawPolygon(area(wall, left + 0.1, 0.45, right - 0.1, 0.45 + rail));
    painter.drawPolygon(area(wall, left + 0.1, top - 0.45 - rail, right - 0.1, top - 0.45));
    painter.drawPolygon(QPolygonF{wall(left + 0.1, 0.45 + rail), wall(left + 0.1 + rail * 1.4, 0.45 + rail),
                                  wall(right - 0.1, top - 0.45 - rail),
                                  wall(right - 0.1 - rail * 1.4, top - 0.45 - rail)});
    painter.setPen(QPen(QColor(40, 28, 18), 1.2));
    painter.setBrush(Qt::NoBrush);
    // The dark outline is drawn last, over the planks and battens.
    painter.drawPolygon(area(wall, left, 0.22, right, top));
}

void paintDoors(QPainter& painter, const PlaneToPicture& wall)
{
    const double left = 1.2;
    const double right = 6.0;
    const double top = 3.0;
    // The leaves meet at 3.6 across; their different seeds keep their boards from matching.
    paintDoorLeaf(painter, wall, left, (left + right) / 2, top, 7);
    paintDoorLeaf(painter, wall, (left + right) / 2, right, top, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 74));
    // A grey strip over both leaves, 0.3 beyond them on each side.
    painter.drawPolygon(area(wall, left - 0.3, top + 0.05, right + 0.3, top + 0.18));
    painter.setBrush(QColor(40, 40, 44));
    painter.drawEllipse(wall((left + right) / 2 - 0.2, 1.5), 1.3, 1.3);
}

void paintWindow(QPainter& painter, const PlaneToPicture& wall)
{
    const double left = 8.6;
    const double right = 10.6;
    const double bottom = 1.3;
    const double top = 2.5;
    const double frame = 0.1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTrim);
    painter.drawPolygon(area(wall, left - frame, bottom - frame, right + frame, top + frame));
    // The glass shades from the top left to the bottom right, with a sharp step from light to dark
    // between 0.45 and 0.55.
    QLinearGradient glass(wall(left, top), wall(right, bottom));
    glass.setColorAt(0.0, QColor(190, 214, 232));
    glass.setColorAt(0.45, QColor(120, 150, 178));
    glass.setColorAt(0.55, QColor(70, 88, 110));
    glass.setColorAt(1.0, QColor(46, 56, 70));
    painter.setBrush(glass);
    painter.drawPolygon(area(wall, left, bottom, right, top));
    painter.setBrush(kTrim);
    const double middleAcross = (left + right) / 2;
    const double middleUp = (bottom + top) / 2;
    // A vertical and a horizontal bar split the glass into four, and a sill 0.2 wider on each side
    // sits under the frame.
    painter.drawPolygon(area(wall, middleAcross - frame / 2, bottom, middleAcross + frame / 2, top));
    painter.drawPolygon(area(wall, left, middleUp - frame / 2, right, middleUp + frame / 2));
    painter.drawPolygon(area(wall, left - 0.2, bottom - 0.2, right + 0.2, bottom - frame));
}

// A round louvred vent high in the gable.
void paintGableVent(QPainter& painter, const PlaneToPicture& wall)
{
    const QPointF centre = wall(kWallWidth / 2, 4.55);
    // The radius is the picture width of 0.45 wall units at the wall's bottom corner; the vent is
    // then drawn as a plain circle in picture points.
    const double radius = wall(0.45, 0).x() - wall(0, 0).x();
    painter.setPen(QPen(kTrim, radius * 0.25));
    painter.setBrush(QColor(48, 34, 24));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(kWallWood.darker(115), radius * 0.14));
    for (int louvre = -2; louvre <= 2; ++louvre) {
        const double y = centre.y() + louvre * radius * 0.32;
        // Each louvre spans its chord of the circle: halfWidth = 0.85r × √(1 - (0.32k)²), so the
        // outer louvres (k = ±2) get √0.59 ≈ 0.77 of 0.85r; the max keeps the root's argument from
        // going negative.
        const double halfWidth = radius * 0.85 * std::sqrt(std::max(0.0, 1 - std::pow(louvre * 0.32, 2)));
        painter.drawLine(QPointF(centre.x() - halfWidth, y), QPointF(centre.x() + halfWidth, y));
    }
}

} // namespace

void paintBuilding(QPainter& painter, const PlaneToPicture& wall)
{
    // Save and restore leave the caller's pen, brush and clip as they were.
    painter.save();
    paintWalls(painter, wall);
    paintDoors(painter, wall);
    paintWindow(painter, wall);
    paintGableVent(painter, wall);
    paintRoofEdges(painter, wall);
    painter.restore();
}
