// Form9, the C.G. range guide: a diagram and a worked example of moving a
// designer's C.G. range from the wing's leading edge onto the program's
// datum through the main axle. The drawing is schematic, not to scale.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

namespace {

constexpr Colour kWingGreen("&H00C0FFC0&");

constexpr double kSmall = 7.8;

constexpr auto kMenu = fileMenu("mnuFile", "mnuFileExit");

// Front to back: the button, labels and arrows; the range ticks, the C.G.
// circle and the range rectangle; the two datums; the wing at the back, so
// everything on the wing is drawn over it. Each arrow is a shaft and two
// head strokes.
// clang-format off
constexpr Control kControls[] = {
    button("CmdExit", {5640, 5280, 972, 492}, "Exit").font(9.6),

    label("Label1", {120, 120, 7215, 375}, " Adjust your C.G. range to the template in this program.")
        .back(kWindowBack).font(12, Bold),
    label("Label2", {120, 600, 972, 492}, " Leading Edge Datum").back(kValueLabel).border().centred(),
    label("Label3", {1560, 600, 852, 492}, "Program Datum").back(kResultLabel).border().centred().font(kSmall, Bold),
    label("Label6", {2400, 1560, 1092, 252}, " 16 to 24 ins").back(kValueLabel).border().centred(),
    label("Label11", {3840, 1560, 612, 252}, " Wing").back(kWindowBack),
    label("Label7", {600, 2640, 972, 252}, " 8 ins           -->").back(kResultLabel).centred(),
    label("Label8", {2400, 2640, 1092, 252}, " 8 to 16 ins").back(kResultLabel).border().centred().font(kSmall, Bold),
    label("Label9", {3720, 2640, 3492, 252}, " <-- Use this adjusted range in program.")
        .back(kResultLabel).border().font(kSmall, Bold),
    label("Label4", {240, 4200, 6852, 372},
          " Example:- Design C.G. range is  16 to 24 in aft of the wing leading edge")
        .back(kValueLabel).font(kSmall, Bold),
    label("Label5", {240, 4680, 6852, 372},
          " Example -A vertical line from the main gear axle is 8 inches aft of the leading edge. Subtract this "
          "distance from the design range. Make a note of this new range to enter in the program.")
        .back(kValueLabel),
    label("Label10", {1200, 5640, 852, 372}, " Main Axle").back(kWindowBack),

    // From the leading edge to the start of the design range.
    line("Line7", {600, 1680}, {2400, 1680}),
    line("Line8", {2280, 1560}, {2400, 1680}),
    line("Line9", {2280, 1800}, {2400, 1680}),
    // From the program datum on to the start of the adjusted range.
    line("Line10", {1800, 2760}, {2400, 2760}),
    line("Line11", {2280, 2640}, {2400, 2760}),
    line("Line12", {2280, 2880}, {2400, 2760}),
    // Down the program datum to the main axle.
    line("Line13", {1560, 5040}, {1560, 5640}).colour(kRed),
    line("Line14", {1440, 5520}, {1560, 5640}),
    line("Line15", {1680, 5520}, {1560, 5640}),

    line("Line5", {2400, 1560}, {2400, 1800}),
    line("Line6", {3480, 1560}, {3480, 1800}),
    line("Line3", {2400, 2400}, {2400, 3000}),
    line("Line4", {3480, 2400}, {3480, 3000}),
    shape("Shape3", ShapeKind::Circle, {2760, 1920, 372, 372}).filled(Fill::DiagonalCross, kRed),
    shape("Shape2", ShapeKind::Rectangle, {2400, 1920, 1092, 372}),

    line("Line1", {600, 1080}, {600, 3240}),
    line("Line2", {1560, 1080}, {1560, 4800}).colour(kRed),

    shape("Shape1", ShapeKind::Oval, {600, 1920, 6732, 372}).filled(Fill::Solid, kWingGreen),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"CmdExit"};

void bind(Window& window, Windows& windows);

constexpr WindowDesign kDesign{
    .name = windowNamed("Form9"),
    .titleIndent = 31,
    .title = "Weigh Your Aircraft V 1.2",
    .inside = {7368, 5976},
    .hasBack = true,
    .backColour = kWindowBack,
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .heading = "Label1",
    .bind = bind,
};

// Both exits re-arm the main screen; "Exit" also unloads the disclaimer.
// The window model binds them.
void bind(Window&, Windows&)
{}

} // namespace

const WindowDesign& kRangeGuideScreen = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
