// Form2, the taildragger empty C.G. screen: the scale readings and the tail
// wheel's distance give the empty weight and C.G.; the design range is typed
// in here, and Next Step carries all three on to the loaded C.G. screen.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"
#include "ui/screens/weighing.h"

namespace vantrel::ui::screens {

namespace {

// The three-name form adds a Print item, as on the information screen; the limitations and range
// guide screens use the two-name form with only Exit. The names stay exactly as written,
// "munFileExit" included, since they must match this table wherever they are looked up.
constexpr auto kMenu = fileMenu("mnuFile", "mnuFilePrint", "munFileExit");

// Front to back. Each input row stands as bar, value label, caption, so
// that where they touch the bar and then the value label show whole. The
// labels' initial texts differ from their bars on purpose.
// clang-format off
constexpr Control kControls[] = {
    // Inputs.
    scrollBar("HsbRW", {1440, 4080, 972, 252}).range(100, 700).largeStep(50).startsAt(250).echoesInto("lblrw")
        .namedBy("Label11"),
    label("lblrw", {2400, 4080, 492, 252}, "235").back(kValueLabel).centred(),
    label("Label11", {2880, 4080, 492, 252}, "   RW").back(kWindowBack),
    scrollBar("HsbLW", {1440, 4440, 972, 252}).range(100, 700).largeStep(50).startsAt(250).echoesInto("LblLW")
        .namedBy("Label12"),
    label("LblLW", {2400, 4440, 492, 252}, "234").back(kValueLabel).centred(),
    label("Label12", {2880, 4440, 492, 252}, "   LW").back(kWindowBack),
    scrollBar("HsbTW", {6000, 4200, 852, 252}).range(20, 300).largeStep(20).startsAt(25).echoesInto("LblTW")
        .namedBy("Label13"),
    label("LblTW", {6840, 4200, 492, 252}, "23").back(kValueLabel).centred(),
    label("Label13", {7320, 4200, 372, 252}, "TW").back(kWindowBack),
    scrollBar("Hsbd2", {4200, 3480, 852, 252}).range(80, 240).largeStep(20).startsAt(100).echoesInto("Lbld2")
        .namedBy("Label14"),
    label("Lbld2", {5040, 3480, 612, 252}, "152").back(kValueLabel).centred(),
    label("Label14", {5040, 3240, 612, 252}, "    d2 in.").back(kWindowBack),

    // Results, in front of their unit labels where the two touch.
    label("lblECG", {2280, 4920, 852, 372}, "").back(kWhite).fore(kBlack).border().centred().font(13.8, Bold)
        .describedBy("CmdECG", "Label15"),
    label("Label15", {3240, 4920, 852, 372}, "in. aft of datum"),
    label("lblOEW", {5520, 4920, 732, 372}, "").back(kWhite).fore(kBlack).border().centred().font(13.8, Bold)
        .describedBy("CmdOEW", "Label16"),
    label("Label16", {6240, 5040, 612, 252}, " Lbs."),

    button("CmdECG", {960, 4920, 1212, 492}, "Calculate Empty C.G."),
    button("CmdOEW", {4200, 4920, 1212, 492}, "Calculate Empty Wt."),
    button("Command1", {7680, 4800, 852, 612}, "Exit").font(9.6),

    // Range row: a long range covers the unit label beside it.
    label("Label17", {3600, 600, 2052, 252}, "Enter aircraft C.G. range ->").centred(),
    marker("Option2", {5760, 600, 204, 252}, " ").back(kWindowBack).namedBy("Label17"),
    sizingLabel("lbldesign", {6240, 600}, "  ?").back(kResultLabel).describedBy("Label17", "Label7"),
    label("Label7", {7080, 600, 1572, 252}, " ins aft of Datum"),

    // Next Step row: the hand points at the marker.
    label("Label19", {960, 5520, 612, 492}, "  Next  Step").right().font(9.6, Bold),
    image("Image1", {1800, 5640, 0, 0}, ":/assets/hand.bmp"),
    marker("Option1", {2400, 5640, 252, 252}).back(kWindowBack).namedBy("Label19").describedBy("Label18"),
    label("Label18", {2640, 5640, 4692, 252}, "<-- click here to calculate most rearward loading").font(9.6),

    label("Label1", {1800, 120, 4692, 372}, " Calculate Empty C.G. for Taildragger").centred().font(12),
    hiddenMarker("Option3", {600, 4200, 252, 252}),

    // Side view. Everything that crosses a grey wheel lies in front of it;
    // the scales stand in front of the lines that meet them.
    label("Label2", {2400, 600, 612, 252}, "Datum").back(kWhite).fore(kRed).border().font(7.8, Bold),
    line("DatumLine", {2640, 840}, {2640, 3720}).colour(kRed),
    label("Label3", {2280, 3720, 732, 252}, "    Scale").back(kWhite).border(),
    line("Floor", {600, 3960}, {8640, 3960}),
    line("MainLegFront", {2520, 2880}, {2640, 3480}),
    line("MainLegRear", {3000, 2880}, {2640, 3480}),
    label("Label4", {6720, 3000, 732, 252}, "    Scale").back(kWhite).border(),
    line("TailSpring", {6840, 2640}, {7080, 2880}),
    line("PlumbLine", {7080, 2880}, {7080, 3960}),
    line("TailStandFront", {6720, 3240}, {6720, 3960}),
    line("TailStandRear", {7440, 3240}, {7440, 3960}),
    arrow("D2ToDatum", {4080, 3600}, {2640, 3600}),
    arrow("D2ToTailWheel", {5760, 3600}, {7080, 3600}),
    shape("MainWheel", ShapeKind::Circle, {2280, 3240, 732, 492}).filled(Fill::Solid, kWheelGrey),
    shape("TailWheel", ShapeKind::Circle, {6960, 2760, 252, 252}).filled(Fill::Solid, kWheelGrey),

    label("Label6", {2760, 1440, 612, 252}, "    Fuel").back(kFuel),
    shape("Wing", ShapeKind::Oval, {2520, 1440, 1212, 252}),
    shape("Fuselage", ShapeKind::Rectangle, {1560, 2160, 5532, 492}),
    line("PropellerUpper", {1440, 1440}, {1440, 2160}),
    shape("PropellerHub", ShapeKind::Rectangle, {1440, 2280, 132, 132}),
    line("PropellerLower", {1440, 2520}, {1440, 3240}),
    line("FinFront", {6120, 2040}, {6600, 1200}),
    line("FinTop", {6600, 1200}, {6960, 1200}),
    line("RudderBack", {6960, 1200}, {7080, 2160}),
    shape("Tailplane", ShapeKind::Oval, {6240, 2040, 852, 132}),
    line("FrontCushion", {2520, 2520}, {2880, 2520}).colour(kBlue).penWidthPixels(3),
    line("FrontBack", {3000, 2040}, {2880, 2520}).colour(kBlue).penWidthPixels(2),
    line("RearCushion", {3240, 2520}, {3600, 2520}).colour(kBlue).penWidthPixels(3),
    line("RearBack", {3720, 2040}, {3600, 2520}).colour(kBlue).penWidthPixels(2),
    line("CgAcross", {2640, 2400}, {3120, 2400}).colour(kRed),
    line("CgUpright", {2880, 2160}, {2880, 2640}).colour(kRed),
    shape("CgSymbol", ShapeKind::Circle, {2760, 2280, 252, 252}).filled(Fill::DiagonalCross, kRed),
    label("Label5", {4320, 2160, 852, 252}, "<Level>").clear(),

    label("Label8", {2760, 1080, 252, 252}, "d3").clear(),
    line("D3Mark", {3120, 1080}, {3120, 1440}),
    arrow("D3ToDatum", {2400, 1200}, {2640, 1200}),
    arrow("D3ToTank", {3360, 1200}, {3120, 1200}),
    label("Label9", {2640, 2760, 252, 252}, "d4").clear(),
    line("D4Mark", {2880, 2400}, {2880, 2880}),
    label("Label10", {3120, 3000, 372, 252}, "d5").clear(),
    line("D5Mark", {3600, 2400}, {3600, 3240}),
    arrow("D5ToDatum", {2280, 3120}, {2640, 3120}),
    arrow("D5ToSeat", {3960, 3120}, {3600, 3120}),

    line("Windscreen", {2640, 1680}, {2280, 2160}),
    line("TurtleDeckFront", {3720, 1560}, {4440, 1920}),
    line("TurtleDeckRear", {4440, 1920}, {6360, 2040}),
    line("CowlingUnderside", {1560, 2640}, {2520, 2880}),
    line("Belly", {3000, 2880}, {7080, 2640}),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"Command1", "HsbRW", "HsbLW",   "HsbTW",  "CmdECG",
                                          "CmdOEW",   "Hsbd2", "Option1", "Option2"};

// Declared ahead for the same reason as on the main screen: kDesign points at bind, whose body
// needs `in`, which is built after kDesign.
void bind(Window& window, Windows& windows);

// Tabbing starts at Exit, then runs RW, LW, TW and both Calculate buttons before it reaches d2,
// then Next Step and the range marker; the results, the drawing and the hidden Option3 are left
// out of the order.
constexpr WindowDesign kDesign{
    .name = windowNamed("Form2"),
    .titleIndent = 47,
    .title = "Weight and Balance V 1.2",
    .inside = {9288, 6048},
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

// The three helpers are wired onto one window in this order; Next Step carries the texts that the
// first two fill in, and range entry and Next Step are both given the hidden Option3.
void bind(Window& window, Windows& windows)
{
    // The helpers are given the value labels, not the bars. On the information screen's formula,
    // the labels' initial texts give 235 + 234 + 23 = 492 lbs, and with d = 0 at the main wheels a
    // C.G. of 23 × 152 / 492 = 3496 / 492, about 7.1 in aft of datum. Within the bars' ranges the
    // total weight reaches at most 700 + 700 + 300 = 1700 lbs and the tail moment at most 300 ×
    // 240 = 72000.
    bindEmptyCalculations(window, {.rw = in("lblrw"),
                                   .lw = in("LblLW"),
                                   .thirdWheel = in("LblTW"),
                                   .d2 = in("Lbld2"),
                                   .weightButton = in("CmdOEW"),
                                   .weightResult = in("lblOEW"),
                                   .cgButton = in("CmdECG"),
                                   .cgResult = in("lblECG")});
    // The range typed here lands in lbldesign, which starts as "  ?". Form9 shows how to get it: a
    // design range of 16 to 24 in aft of the leading edge, less the axle's 8 in, gives 8 to 16.
    // The prompt and title strings are used as written, trailing space included.
    bindRangeEntry(window, {.marker = in("Option2"),
                            .rangeLabel = in("lbldesign"),
                            .prompt = "e.g. 8 to 17.5 ",
                            .title = "Enter design cg",
                            .hiddenMarker = in("Option3")});
    // Each pair names a label here and, as a plain string that `in` does not check, the label on
    // Form4 that receives its text: the range goes to Lbldesign, the empty weight to Lbleaw and
    // the empty C.G. to Lbld1. lblOEW and lblECG start as empty text, so before their Calculate
    // buttons are used there is only an empty text to carry, a case calculation_failure.cpp has a
    // message for.
    bindNextStep(window, windows,
                 {.marker = in("Option1"),
                  .target = windowNamed("Form4"),
                  .carries = {{{in("lbldesign"), "Lbldesign"}, {in("lblOEW"), "Lbleaw"}, {in("lblECG"), "Lbld1"}}},
                  .hiddenMarker = in("Option3")});
}

} // namespace

// Listed second in programWindows; the main screen's Option2 opens it by the name Form2.
const WindowDesign& kTaildraggerEmpty = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
