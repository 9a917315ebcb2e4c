/*
 * Builds the parts of a mesh and appends their faces to a Mesh. Lofts join superellipse
 * cross-sections, frustums and bars make round or square rods, plates give flat outlines a
 * thickness, and wings sweep one airfoil across a set of span stations. Curved parts carry a
 * normal per corner for smooth shading; caps, plate faces and plain quads are shaded flat.
 * transformFaces moves every face from a given index onwards, so a part can be built around the
 * origin and then placed.
 */
#include "mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A unit vector at right angles to `axis`.
Vec3 anyPerpendicular(Vec3 axis)
{
    // The helper is chosen so it is never nearly parallel to the axis, which would make the cross
    // product close to zero.
    const Vec3 helper = std::abs(axis.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    return normalised(cross(axis, helper));
}

double signedPower(double value, double exponent)
{
    // Keeping the sign makes the ring symmetric in all four quadrants.
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

std::vector<Vec3> sectionRing(const Section& section, int sides)
{
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        // Squareness 2 gives exponent 1, an ellipse; 1 gives a diamond; larger values give boxier,
        // rounded rectangles.
        const double exponent = 2 / section.squareness;
        // The ring lies in the plane x = section.x, with corner 0 on the +y side, centred on
        // centreZ.
        ring.push_back({section.x, section.halfWidth * signedPower(std::cos(angle), exponent),
                        section.centreZ + section.halfHeight * signedPower(std::sin(angle), exponent)});
    }
    return ring;
}

std::vector<Vec3> circle(Vec3 centre, Vec3 axis, double radius, int sides)
{
    const Vec3 u = anyPerpendicular(axis);
    const Vec3 v = cross(normalised(axis), u);
    std::vector<Vec3> points;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        points.push_back(centre + u * (radius * std::cos(angle)) + v * (radius * std::sin(angle)));
    }
    return points;
}

// The outward normal of a lofted surface at one point of one ring, from its
// neighbours round the ring and along the body.
Vec3 loftNormal(const std::vector<std::vector<Vec3>>& rings, const std::vector<Section>& sections, size_t ring,
                int index)
{
    const auto& points = rings[ring];
    const int sides = int(points.size());
    // Central differences round the ring, and along the body too except at the first and last
    // rings, where the clamped indices make them one-sided.
    const Vec3 around = points[size_t((index + 1) % sides)] - points[size_t((index + sides - 1) % sides)];
    const size_t before = ring == 0 ? 0 : ring - 1;
    const size_t after = std::min(ring + 1, rings.size() - 1);
    const Vec3 along = rings[after][size_t(index)] - rings[before][size_t(index)];
    Vec3 normal = normalised(cross(along, around));
    const Vec3 axis{sections[ring].x, 0, sections[ring].centreZ};
    // The normal is turned to point away from the section's centre line, so the order of the cross
    // product doesn't matter.
    if (dot(normal, points[size_t(index)] - axis) < 0)
        normal = normal * -1;
    return normal;
}

// A thin airfoil, chord fractions (aft, up), round the section from the trailing edge over the top.
const std::vector<QPointF>& airfoil()
{
    // Ten points round a closed loop: from the trailing edge over the top to the leading edge at
    // (0, 0.02), then back under to 0.5, where the last panel closes back to the trailing edge.
    static const std::vector<QPointF> points = {
        {1.0, 0.0},    {0.75, 0.05}, {0.5, 0.08},   {0.3, 0.09},   {0.15, 0.08},
        {0.05, 0.055}, {0.0, 0.02},  {0.03, -0.01}, {0.15, -0.02}, {0.5, -0.015},
    };
    return points;
}

// The outward normal of the airfoil at one of its points, from its neighbours.
Vec3 airfoilNormal(size_t index)
{
    const auto& points = airfoil();
    const size_t count = points.size();
    const QPointF tangent = points[(index + 1) % count] - points[(index + count - 1) % count];
    // Chord fractions run aft (towards -x), so the section's x is minus the fraction.
    const Vec3 outwards{-tangent.y(), 0, -tangent.x()};
    return normalised(outwards);
}

// Spanwise stations; the chord shrinks over the last few to round the tip.
std::vector<std::pair<double, double>> wingStations(double halfSpan)
{
    // Eight stations in all, so seven panels: chord factors 0.55, 0.8 and 0.93 at 0, 0.06 and 0.16
    // in from each tip, then the full chord from 0.3 in.
    const double rounding[] = {0.55, 0.8, 0.93};
    const double inset[] = {0.0, 0.06, 0.16};
    std::vector<std::pair<double, double>> stations;
    for (int i = 0; i < 3; ++i)
        stations.push_back({-halfSpan + inset[i], rounding[i]});
    stations.push_back({-halfSpan + 0.3, 1.0});
    stations.push_back({halfSpan - 0.3, 1.0});
    for (int i = 2; i >= 0; --i)
        stations.push_back({halfSpan - inset[i], rounding[i]});
    return stations;
}

std::vector<Vec3> airfoilAt(const WingShape& shape, double y, double chordFactor)
{
    const double chord = shape.chord * chordFactor;
    // A shortened chord stays centred on the full one: a chord of 1.2 at factor 0.55 is 0.66 long,
    // and its leading edge moves 0.27 aft.
    const double leadingEdge = shape.leadingEdgeX - (shape.chord - chord) / 2;
    // Dihedral lifts each section in proportion to its distance from the centre line.
    const double z = shape.rootZ + shape.dihedral * std::abs(y);
    std::vector<Vec3> section;
    for (const QPointF& point : airfoil())
        section.push_back({leadingEdge - point.x() * chord, y, z + point.y() * chord});
    return section;
}

} // namespace

void addQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, QColor colour)
{
    // No normals, so the quad is shaded flat.
    mesh.push_back({{a, b, c, d}, colour});
}

void addLoft(Mesh& mesh, const std::vector<Section>& sections, int sides, const LoftColour& colour)
{
    std::vector<std::vector<Vec3>> rings;
    for (const Section& section : sections)
        rings.push_back(sectionRing(section, sides));
    for (size_t s = 0; s + 1 < sections.size(); ++s) {
        const auto& front = rings[s];
        const auto& back = rings[s + 1];
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            // The colour callback gets the panel's ring index and the angle of its middle round
            // the ring; the caps pass -1 instead of an angle.
            const double angle = 2 * std::numbers::pi * (i + 0.5) / sides;
            mesh.push_back({{front[i], front[next], back[next], back[i]},
                            colour(int(s), angle),
                            {loftNormal(rings, sections, s, i), loftNormal(rings, sections, s, next),
                             loftNormal(rings, sections, s + 1, next), loftNormal(rings, sections, s + 1, i)}});
        }
    }
    // The end rings become flat caps, the back one coloured as the last panel; at least two
    // sections are needed.
    mesh.push_back({sectionRing(sections.front(), sides), colour(0, -1)});
    mesh.push_back({sectionRing(sections.back(), sides), colour(int(sections.size()) - 2, -1)});
}

void addBar(Mesh& mesh, Vec3 from, Vec3 to, double thickness, QColor colour)
{
    // Four sides at radius 0.7 × thickness give a square bar whose side is 0.7√2 ≈ 0.99 ×
    // thickness.
    addFrustum(mesh, from, to, thickness * 0.7, thickness * 0.7, 4, colour);
}

void addFrustum(Mesh& mesh, Vec3 base, Vec3 tip, double baseRadius, double tipRadius, int sides, QColor colour)
{
    const Vec3 axis = tip - base;
    const auto bottom = circle(base, axis, baseRadius, sides);
    const auto top = circle(tip, axis, tipRadius, sides);
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        // The side normals point straight out from the axis, taken from the base ring and used at
        // both ends.
        const Vec3 outwards = normalised(bottom[i] - base);
        const Vec3 nextOutwards = normalised(bottom[next] - base);
        mesh.push_back(
            {{bottom[i], bottom[next], top[next], top[i]}, colour, {outwards, nextOutwards, nextOutwards, outwards}});
    }
    mesh.push_back({bottom, colour});
    // A tip radius of zero makes a cone, which needs no top cap.
    if (tipRadius > 0)
        mesh.push_back({top, colour});
}

void addPlate(Mesh& mesh, const std::vector<QPointF>& outline, Vec3 origin, Vec3 across, Vec3 along, double thickness,
              QColor colour)
{
    // The two faces sit half the thickness to either side of the plane spanned by across and
    // along.
    const Vec3 offset = normalised(cross(across, along)) * (thickness / 2);
    std::vector<Vec3> upper;
    std::vector<Vec3> lower;
    for (const QPointF& point : outline) {
        const Vec3 corner = origin + across * point.x() + along * point.y();
        upper.push_back(corner + offset);
        lower.push_back(corner - offset);
    }
    mesh.push_back({upper, colour});
    mesh.push_back({lower, colour});
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        // One flat quad per outline edge joins the two faces.
        addQuad(mesh, upper[i], upper[next], lower[next], lower[i], colour);
    }
}

void addWing(Mesh& mesh, const WingShape& shape, QColor colour)
{
    const auto stations = wingStations(shape.halfSpan);
    std::vector<std::vector<Vec3>> sections;
    for (const auto& [y, chordFactor] : stations)
        sections.push_back(airfoilAt(shape, y, chordFactor));
    for (size_t s = 0; s + 1 < sections.size(); ++s) {
        const auto& a = sections[s];
        const auto& b = sections[s + 1];
        for (size_t i = 0; i < a.size(); ++i) {
            const size_t next = (i + 1) % a.size();
            // The airfoil normals ignore span, dihedral and tip rounding, so every panel is shaded
            // as if it had the root section's shape.
            mesh.push_back({{a[i], a[next], b[next], b[i]},
                            colour,
                            {airfoilNormal(i), airfoilNormal(next), airfoilNormal(next), airfoilNormal(i)}});
        }
    }
    // Flat caps close both wing tips.
    mesh.push_back({sections.front(), colour});
    mesh.push_back({sections.back(), colour});
}

void transformFaces(Mesh& mesh, size_t first, const std::function<Vec3(Vec3)>& move)
{
    for (size_t f = first; f < mesh.size(); ++f) {
        Face& face = mesh[f];
        // Each normal is moved as a point one unit from its corner and taken as the difference,
        // which follows rotations and ignores shifts; this must happen before the corners are
        // overwritten below.
        for (size_t i = 0; i < face.normals.size(); ++i) {
            const Vec3 corner = face.corners[i];
            face.normals[i] = normalised(move(corner + face.normals[i]) - move(corner));
        }
        for (Vec3& corner : face.corners)
            corner = move(corner);
    }
}
