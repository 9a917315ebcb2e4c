// Form5, the tricycle empty C.G. screen: scale readings and d2 give the
// empty weight and empty C.G., which Next Step carries on to Form6.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"
#include "ui/screens/weighing.h"

namespace vantrel::ui::screens {

namespace {

// The File menu with its print and exit entries. The design carries it as its menu, and the name
// table below checks binding names against it as well as against the controls, so every name
// passed to in must appear in one of the two.
constexpr auto kMenu = fileMenu("mnuFile", "mnuFilePrint", "mnuFileExit");

// Front to back. In each input row the value label stands in front of its
// caption and its bar, which overlap its edges by a pixel. The diagram's
// labels stand in front of its strokes, and everything in front of the two
// grey wheels, so the datum line and the nose-wheel vertical cross them.
// clang-format off
constexpr Control kControls[] = {
    // Inputs
    label("LblRW", {3360, 3960, 492, 252}, "250").back(kValueLabel).centred().font(7.8),
    label("lblRWtxt", {2880, 3960, 492, 252}, " RW").back(kWindowBack).centred().font(7.8),
    scrollBar("HsbRW", {3840, 3960, 852, 252}).range(200, 700).largeStep(50).startsAt(200).echoesInto("LblRW")
        .namedBy("lblRWtxt"),
    label("LblLW", {3360, 4440, 492, 252}, "250").back(kValueLabel).centred().font(7.8),
    label("LblLWtxt", {2880, 4440, 492, 252}, "  LW").back(kWindowBack).centred().font(7.8),
    scrollBar("HsbLW", {3840, 4440, 852, 252}).range(200, 700).largeStep(50).startsAt(200).echoesInto("LblLW")
        .namedBy("LblLWtxt"),
    label("LblNW", {1440, 4200, 492, 252}, "  100").back(kValueLabel).centred().font(7.8),
    label("LblNWtxt", {960, 4200, 492, 252}, "   NW").back(kWindowBack).centred().font(7.8),
    scrollBar("HsbNW", {1920, 4200, 732, 252}).range(50, 300).largeStep(25).startsAt(50).echoesInto("LblNW")
        .namedBy("LblNWtxt"),
    label("lbld2", {2520, 2880, 492, 252}, "-30").back(kValueLabel).centred().font(7.8),
    label("Label6", {2040, 2880, 492, 252}, "   d2").back(kWindowBack).font(7.8),
    scrollBar("Hsbd2", {2280, 3120, 852, 252}).range(-300, 0).largeStep(25).startsAt(0).echoesInto("lbld2")
        .namedBy("Label6"),

    // Results
    label("lblecg", {2160, 4920, 852, 372}, " ").back(kWhite).fore(kBlack).border().centred().font(12, Bold)
        .describedBy("CmdECG", "Label13"),
    label("Label13", {3000, 4920, 852, 492}, " ins fwd of  Datum").centred(),
    label("lblOEW", {5160, 4920, 732, 372}, " ").back(kWhite).fore(kBlack).border().centred().font(12, Bold)
        .describedBy("CmdOEW", "Label14"),
    label("Label14", {6000, 5040, 492, 252}, "Lbs"),
    button("CmdECG", {1080, 4920, 972, 492}, "Calc Empty         C.G.").font(7.8),
    button("CmdOEW", {4080, 4920, 972, 492}, "Calc Empty     Weight").font(7.8),
    button("CmdExit", {7440, 4920, 732, 492}, " Exit").font(9.6),

    // Range row
    label("Label10", {4440, 720, 1932, 252}, "Enter aircraft C.G. limits -->").right(),
    marker("Option1", {6480, 720, 132, 252}).back(kWindowBack).namedBy("Label10"),
    sizingLabel("Lbldesign", {6840, 720}, " ? ").back(kResultLabel).font(7.8).describedBy("Label10", "Label4"),
    label("Label4", {6840, 960, 1452, 252}, "in. ahead of Datum"),

    // Next Step row
    label("Label12", {1200, 5640, 612, 492}, "  Next Step").right().font(9.6, Bold),
    image("Image1", {1920, 5760, 480, 480}, ":/assets/hand.bmp"),
    marker("Optrcg", {2640, 5760, 252, 252}).back(kWindowBack).namedBy("Label12").describedBy("Label11"),
    label("Label11", {3120, 5760, 4092, 252}, " <-- Click here to calculate most rearward C.G. loading").font(7.8),

    // Heading and hidden marker
    label("Label1", {960, 120, 6372, 492}, " Calculate Empty C.G. Position for Tricycle Gear ").font(13.8),
    hiddenMarker("Option2", {480, 5280, 252, 252}),

    // Side view: labels
    label("Label2", {3240, 720, 732, 252}, " Datum").back(kWhite).fore(kRed).border(),
    label("Label8", {3240, 3600, 732, 252}, "   Scale").back(kWhite).border().font(7.8),
    label("Label7", {1440, 3600, 612, 252}, "  Scale").back(kWhite).border().font(7.8),
    label("Label9", {4440, 2640, 852, 252}, "< Level >").back(kWindowBack).font(7.8),

    // Side view: strokes
    line("datumLine", {3600, 960}, {3600, 3840}).colour(kRed),
    line("floor", {600, 3840}, {7800, 3840}),
    line("mainLegFront", {3360, 2640}, {3480, 3120}),
    line("mainLegRear", {3840, 2640}, {3720, 3120}),
    line("noseLeg", {1920, 2640}, {1680, 3240}),
    line("noseWheelVertical", {1680, 2520}, {1680, 3840}),
    arrow("d2ToNoseWheel", {2040, 3000}, {1680, 3000}).colour(kBlue),
    arrow("d2ToDatum", {3240, 3000}, {3600, 3000}).colour(kBlue),
    line("propellerTop", {1200, 960}, {1200, 1920}),
    line("propellerBottom", {1200, 2280}, {1200, 3240}),
    line("cowlingFront", {1320, 1920}, {1320, 2400}),
    line("cowlingTop", {1320, 1920}, {2400, 1920}),
    line("cowlingUnderside", {1320, 2400}, {1920, 2640}),
    line("windscreen", {2400, 1920}, {2880, 1440}),
    line("roof", {2880, 1440}, {3840, 1440}),
    line("rearWindow", {3840, 1440}, {4440, 1920}),
    line("bellyFront", {1920, 2640}, {3360, 2640}),
    line("bellyRear", {3840, 2640}, {5040, 2640}),
    line("rearFuselageTop", {4440, 1920}, {6120, 1920}),
    line("rearFuselageUnderside", {5040, 2640}, {6960, 2400}),
    line("tailEnd", {6960, 1920}, {6960, 2400}),
    line("finLeadingEdge", {6120, 1920}, {6360, 1440}),
    line("finTop", {6360, 1440}, {6960, 1440}),
    line("rudder", {6960, 1440}, {6960, 1920}),
    line("frontSeatCushion", {2760, 2280}, {3000, 2280}),
    line("frontSeatBack", {3120, 1920}, {3000, 2280}),
    line("rearSeatCushion", {3480, 2280}, {3720, 2280}),
    line("rearSeatBack", {3840, 1920}, {3720, 2280}),
    line("cgVertical", {3240, 2280}, {3240, 2760}).colour(kRed),
    line("cgHorizontal", {3000, 2520}, {3480, 2520}).colour(kRed),

    // Side view: shapes, the wheels at the back
    shape("cgSymbol", ShapeKind::Circle, {3120, 2400, 252, 252}).filled(Fill::DiagonalCross, kRed),
    shape("propellerHub", ShapeKind::Rectangle, {1200, 2040, 132, 132}),
    shape("tailplane", ShapeKind::Oval, {6120, 1920, 852, 132}),
    shape("wing", ShapeKind::Oval, {2640, 2400, 1572, 252}),
    shape("frontSeatHead", ShapeKind::Circle, {2880, 1560, 252, 252}),
    shape("mainWheel", ShapeKind::Circle, {3360, 3120, 492, 492}).filled(Fill::Solid, kWheelGrey).penWidthPixels(2),
    shape("noseWheel", ShapeKind::Circle, {1440, 3240, 492, 372}).filled(Fill::Solid, kWheelGrey).penWidthPixels(2),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {
    "HsbRW", "HsbLW", "HsbNW", "CmdECG", "CmdOEW", "CmdExit", "Option1", "Hsbd2", "Optrcg",
};

// Declared ahead because the design below stores bind as its binding hook, while the definition
// has to come after the name table, which itself needs the finished control and menu tables;
// without this line kDesign would name an undeclared function.
void bind(Window& window, Windows& windows);

// The whole screen as one constant: the window name Form5, its inside size, background, menu,
// controls and tab order, and Label1 as heading, a field neither loaded screen sets. The tab order
// takes the three scale bars first, then the three buttons, the range marker, d2 and last the Next
// Step marker.
constexpr WindowDesign kDesign{
    .name = windowNamed("Form5"),
    .titleIndent = 60,
    .title = "V 1.2",
    .inside = {9048, 6252},
    .hasBack = true,
    .backColour = kWindowBack,
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .heading = "Label1",
    .bind = bind,
};

// The names the bindings below use, checked against the tables above.
constexpr WindowNames in{kControls, kMenu};

// Unlike the loaded screens this keeps the Windows parameter, which only the next-step binding
// uses, to reach Form6. The bindings share two controls: range entry writes Lbldesign and next
// step carries it on, and both are handed the hidden marker Option2.
void bind(Window& window, Windows& windows)
{
    // The calculations are given the value labels, not the bars, so they work from the numbers the
    // labels show. Until a bar first moves that is the label's initial text, not the bar's start:
    // the right and left readings count as 250 though their bars start at 200, the nose wheel as
    // 100 against a start of 50, and d2 as -30 while its bar stands at 0. The nose-wheel reading
    // goes in as the third wheel.
    bindEmptyCalculations(window, {.rw = in("LblRW"),
                                   .lw = in("LblLW"),
                                   .thirdWheel = in("LblNW"),
                                   .d2 = in("lbld2"),
                                   .weightButton = in("CmdOEW"),
                                   .weightResult = in("lblOEW"),
                                   .cgButton = in("CmdECG"),
                                   .cgResult = in("lblecg")});
    // Option1 sits beside the caption asking for the C.G. limits; its binding uses this title and
    // example prompt and writes into Lbldesign, a sizing label whose text starts as a spaced
    // question mark. Whatever text ends up there is what the next step copies on to Form6.
    bindRangeEntry(window, {.marker = in("Option1"),
                            .rangeLabel = in("Lbldesign"),
                            .prompt = "e.g. 8 to 15:",
                            .title = "Designers C.G. Range",
                            .hiddenMarker = in("Option2")});
    // Each carried pair names a control here, checked by the name table, and a control on Form6 as
    // a bare string that nothing in this file checks: the range goes to Form6's own Lbldesign, the
    // empty weight to Lbleaw and the empty C.G. to Lbld1. Form6 starts the last two empty, white
    // and bordered, so renaming any of the three targets in tricycle_loaded.cpp means changing
    // these strings to match.
    bindNextStep(window, windows,
                 {.marker = in("Optrcg"),
                  .target = windowNamed("Form6"),
                  .carries = {{{in("Lbldesign"), "Lbldesign"}, {in("lblOEW"), "Lbleaw"}, {in("lblecg"), "Lbld1"}}},
                  .hiddenMarker = in("Option2")});
}

} // namespace

// The only name this file gives outside its anonymous namespace, so the rest of the program
// reaches the screen through this reference; kDesign is passed to checkedDesign as a template
// argument.
const WindowDesign& kTricycleEmpty = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
