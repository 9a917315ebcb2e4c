/*
 * Builds the biplane as one coloured mesh from the shape helpers in mesh_shapes, with the nose
 * toward +x, the wings along y and z upward. biplaneMesh adds fuselage, engine front, wings and
 * struts, undercarriage and tail while the main axle lies on the origin, then tips every face nose
 * up about that axle and lifts it by the wheel radius. biplaneWheelContacts applies the same tilt
 * to the tail wheel, so its contact points match the painted mesh.
 */
#include "biplane_model.h"

#include "mesh_shapes.h"

#include <cmath>
#include <numbers>

namespace {

const QColor kWingYellow(242, 196, 28);
const QColor kFuselageBlue(28, 72, 170);
const QColor kStrutBlue(20, 45, 110);
const QColor kCowlingWhite(240, 240, 236);
const QColor kCockpitBlack(28, 28, 34);
const QColor kWindscreen(170, 196, 214);
const QColor kTyre(38, 38, 40);
const QColor kHub(205, 205, 210);
const QColor kWire(70, 70, 76);
const QColor kPropellerWood(128, 80, 38);
const QColor kPropellerTip(250, 250, 250);
const QColor kEngineDark(52, 52, 56);

// Also the lift in standOnGround, which puts the bottom of the main wheels at z = 0.
constexpr double kWheelRadius = 0.25;
constexpr double kWheelTrack = 0.85; // from the centre line to each main wheel
constexpr double kTailWheelRadius = 0.08;
constexpr double kTailWheelX = -4.05;
// Twelve degrees in radians; the nose-up tilt of the aircraft at rest.
constexpr double kPitch = 12 * std::numbers::pi / 180;
// Sections from here forward are the cowling, and fuselageColour paints them white.
constexpr double kCowlingEndX = 0.40;

// Sections from the front of the cowling to the tail post.
const std::vector<Section>& fuselageSections()
{
    // Ordered front to back; fuselageColour reads the section after its segment, so a segment
    // index stops one short of the count.
    static const std::vector<Section> sections = {
        {1.30, 1.02, 0.30, 0.30, 2.2},  {1.24, 1.02, 0.38, 0.38, 2.4},         {1.08, 1.03, 0.43, 0.41, 2.8},
        {0.75, 1.04, 0.45, 0.41, 3.2},  {kCowlingEndX, 1.05, 0.46, 0.40, 3.5}, {-0.20, 1.06, 0.46, 0.38, 4.0},
        {-0.65, 1.07, 0.45, 0.37, 4.0}, {-1.40, 1.09, 0.40, 0.33, 4.0},        {-2.20, 1.12, 0.31, 0.25, 3.5},
        {-3.20, 1.16, 0.20, 0.16, 3.0}, {-4.00, 1.20, 0.10, 0.07, 2.5},        {-4.30, 1.22, 0.04, 0.03, 2.0},
    };
    return sections;
}

// Segment i lies between sections i and i+1; angle is taken round the fuselage, with pi/2 the top
// and 0 or pi a side. The tests run in order, so the intake wins over the cowling and the cowling
// over the cockpit and the stripe.
QColor fuselageColour(int segment, double angle)
{
    const auto& sections = fuselageSections();
    if (segment == 0 && angle < 0) // the front face: the air intake round the spinner
        return kEngineDark;
    // Segment 3 ends at x 0.40, equal to kCowlingEndX, so it is white; the 1e-9 keeps that
    // equality from being lost to rounding. Segment 4 ends at -0.20 and is blue.
    if (sections[size_t(segment) + 1].x >= kCowlingEndX - 1e-9)
        return kCowlingWhite;
    const double fromTop = std::abs(angle - std::numbers::pi / 2);
    // Segment 6 runs from x -0.65 to -1.40.
    if (segment == 6 && fromTop < 0.55) // the open cockpit between two sections
        return kCockpitBlack;
    const double sideAngle = std::min(std::abs(angle), std::abs(angle - std::numbers::pi));
    // A band 0.16 to 0.34 radians from either side's horizontal.
    if (sideAngle > 0.16 && sideAngle < 0.34) // a white line along each side
        return kCowlingWhite;
    return kFuselageBlue;
}

void addFuselage(Mesh& mesh)
{
    addLoft(mesh, fuselageSections(), 28, fuselageColour);
    // The screen's top edge sits 0.2 further back and higher than its base, so it leans back.
    const double screenBase = -0.40;
    addQuad(mesh, {screenBase, -0.24, 1.49}, {screenBase, 0.24, 1.49}, {screenBase - 0.2, 0.22, 1.72},
            {screenBase - 0.2, -0.22, 1.72}, kWindscreen);
}

void addEngineFront(Mesh& mesh)
{
    // The spinner: a cone from the cowling's front at 1.30 tapering to a point.
    addFrustum(mesh, {1.30, 0, 1.02}, {1.62, 0, 1.02}, 0.15, 0.0, 16, kFuselageBlue);
    for (double side : {1.0, -1.0})
        addFrustum(mesh, {0.80, 0.36 * side, 0.72}, {0.45, 0.40 * side, 0.52}, 0.035, 0.035, 8, kEngineDark);
    // Both blades lie in the y-z plane, 25 degrees from vertical; the second is the first turned
    // end for end.
    const double angle = 25 * std::numbers::pi / 180;
    const Vec3 blade{0, std::sin(angle), std::cos(angle)};
    const Vec3 hub{1.36, 0, 1.02};
    const Vec3 chordwise = normalised(cross(blade, {1, 0, 0}));
    for (double side : {1.0, -1.0}) {
        const Vec3 along = blade * side;
        // Outline across the blade (chordwise) and out along it; the wood stops at 0.72, where the
        // white tip begins.
        const std::vector<QPointF> wood = {{-0.04, 0.08}, {0.05, 0.08},  {0.07, 0.35},
                                           {0.05, 0.72},  {-0.05, 0.72}, {-0.06, 0.30}};
        const std::vector<QPointF> tip = {{-0.05, 0.72}, {0.05, 0.72}, {0.04, 0.84}, {-0.02, 0.86}, {-0.04, 0.83}};
        addPlate(mesh, wood, hub, chordwise, along, 0.025, kPropellerWood);
        addPlate(mesh, tip, hub, chordwise, along, 0.025, kPropellerTip);
    }
}

WingShape upperWing()
{
    return {0.55, 1.0, 2.07, 3.0, 0.0};
}
WingShape lowerWing()
{
    return {0.25, 0.95, 0.62, 2.85, 0.05};
}

double wingZ(const WingShape& wing, double y)
{
    // The wing's surface height at span y: root height, rising with dihedral per unit of span,
    // plus 3% of the chord.
    return wing.rootZ + wing.dihedral * std::abs(y) + 0.03 * wing.chord;
}

void addWingsAndStruts(Mesh& mesh)
{
    const WingShape upper = upperWing();
    const WingShape lower = lowerWing();
    addWing(mesh, upper, kWingYellow);
    addWing(mesh, lower, kWingYellow);
    for (double side : {1.0, -1.0}) {
        const double strutY = 2.45 * side;
        // Interplane struts at 20% and 75% of each chord, 2.45 out from the centre line; cabane
        // struts rise from the fuselage top to the upper wing.
        for (double fraction : {0.2, 0.75}) {
            const Vec3 bottom{lower.leadingEdgeX - fraction * lower.chord, strutY, wingZ(lower, strutY)};
            const Vec3 top{upper.leadingEdgeX - fraction * upper.chord, strutY, wingZ(upper, strutY)};
            addBar(mesh, bottom, top, 0.045, kStrutBlue);
            const Vec3 cabaneFoot{upper.leadingEdgeX - fraction * upper.chord, 0.24 * side, 1.48};
            const Vec3 cabaneTop{upper.leadingEdgeX - fraction * upper.chord, 0.45 * side, wingZ(upper, 0.45)};
            addBar(mesh, cabaneFoot, cabaneTop, 0.035, kStrutBlue);
        }
        // Two crossed bracing wires on each side, root to opposite tip.
        const Vec3 lowerRoot{lower.leadingEdgeX - 0.3, 0.42 * side, wingZ(lower, 0.42)};
        const Vec3 upperTip{upper.leadingEdgeX - 0.3, strutY * 0.97, wingZ(upper, strutY)};
        const Vec3 upperRoot{upper.leadingEdgeX - 0.6, 0.45 * side, wingZ(upper, 0.45)};
        const Vec3 lowerTip{lower.leadingEdgeX - 0.6, strutY * 0.97, wingZ(lower, strutY)};
        addBar(mesh, lowerRoot, upperTip, 0.012, kWire);
        addBar(mesh, upperRoot, lowerTip, 0.012, kWire);
    }
}

void addWheel(Mesh& mesh, Vec3 centre, double radius, double width)
{
    const Vec3 halfWidth{0, width / 2, 0};
    addFrustum(mesh, centre - halfWidth, centre + halfWidth, radius, radius, 24, kTyre);
    const Vec3 hubOut{0, width / 2 + 0.01, 0};
    addFrustum(mesh, centre - hubOut, centre + hubOut, radius * 0.45, radius * 0.45, 16, kHub);
}

// The tail wheel hangs low enough for the pitched aircraft to rest on it.
double tailWheelCentreZ()
{
    // Solves standOnGround for a centre whose wheel bottom lands on z = 0: x·sin + z·cos + R − r =
    // 0. With x = −4.05, sin ≈ 0.208 and cos ≈ 0.978, z ≈ (−0.25 + 0.08 + 0.842) / 0.978 ≈ 0.687.
    return (-kWheelRadius + kTailWheelRadius - kTailWheelX * std::sin(kPitch)) / std::cos(kPitch);
}

void addUndercarriage(Mesh& mesh)
{
    for (double side : {1.0, -1.0}) {
        const Vec3 axleEnd{0, 0.75 * side, 0};
        // Two struts from the fuselage meet at each axle end, and a bar joins the two axle ends.
        addBar(mesh, {0.45, 0.25 * side, 0.64}, axleEnd, 0.04, kStrutBlue);
        addBar(mesh, {-0.35, 0.25 * side, 0.64}, axleEnd, 0.04, kStrutBlue);
        addWheel(mesh, {0, kWheelTrack * side, 0}, kWheelRadius, 0.13);
    }
    addBar(mesh, {0, -0.75, 0}, {0, 0.75, 0}, 0.03, kStrutBlue);
    const Vec3 tailWheel{kTailWheelX, 0, tailWheelCentreZ()};
    addBar(mesh, {-3.90, 0, 1.12}, tailWheel, 0.025, kWire);
    addWheel(mesh, tailWheel, kTailWheelRadius, 0.05);
}

void addTail(Mesh& mesh)
{
    const std::vector<QPointF> tailplane = {{-3.50, 0},    {-3.80, 1.15}, {-4.05, 1.2},  {-4.32, 1.0},
                                            {-4.32, -1.0}, {-4.05, -1.2}, {-3.80, -1.15}};
    addPlate(mesh, tailplane, {0, 0, 1.19}, {1, 0, 0}, {0, 1, 0}, 0.05, kWingYellow);
    const std::vector<QPointF> fin = {{-3.40, 1.28}, {-4.02, 2.00}, {-4.12, 2.02}, {-4.12, 1.24}};
    addPlate(mesh, fin, {}, {1, 0, 0}, {0, 0, 1}, 0.05, kFuselageBlue);
    const std::vector<QPointF> rudder = {{-4.12, 2.04}, {-4.30, 2.02}, {-4.46, 1.55}, {-4.40, 1.05}, {-4.12, 1.05}};
    addPlate(mesh, rudder, {}, {1, 0, 0}, {0, 0, 1}, 0.05, kCowlingWhite);
}

// Nose up about the main axle, then lifted so the wheels stand on the ground.
Vec3 standOnGround(Vec3 point)
{
    // A rotation about the y axis through the origin, where the main axle lies; points ahead (x >
    // 0) rise.
    return {point.x * std::cos(kPitch) - point.z * std::sin(kPitch), point.y,
            point.x * std::sin(kPitch) + point.z * std::cos(kPitch) + kWheelRadius};
}

} // namespace

Mesh biplaneMesh()
{
    Mesh mesh;
    addFuselage(mesh);
    addEngineFront(mesh);
    addWingsAndStruts(mesh);
    addUndercarriage(mesh);
    addTail(mesh);
    // Index 0 tilts every face added above.
    transformFaces(mesh, 0, standOnGround);
    return mesh;
}

std::vector<Vec3> biplaneWheelContacts()
{
    const Vec3 tail = standOnGround({kTailWheelX, 0, tailWheelCentreZ()});
    // The main axle stays at x = 0 under the tilt, so the main wheels touch the ground right below
    // it; the tail wheel touches below its tilted centre.
    return {{0, kWheelTrack, 0}, {0, -kWheelTrack, 0}, {tail.x, 0, 0}};
}
