// Form6, the tricycle loaded C.G. screen: the carried empty values and the
// load give the total weight and the loaded C.G., beside the design range.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"
#include "ui/screens/weighing.h"

namespace vantrel::ui::screens {

namespace {

// The load items coloured as on this screen only (the others are shared):
// each item's value labels and its tag or seat.
constexpr Colour kOther("&H00FF80FF&");
// Colours the passenger weight and d5 value labels; this side view draws no passenger tag, so
// those two labels are its only users. Form4 defines the same name with another colour, and the
// two do not clash because each sits in its own file's anonymous namespace.
constexpr Colour kPassenger("&H00FFC0FF&");
// Used only by the front seat back stroke, drawn two pixels wide; the pilot's value labels take
// the shared pilot colour instead, so changing this one leaves the input rows as they are.
constexpr Colour kPilotSeatBack("&H00008000&");

// The File menu with print and exit entries, carried as the design's menu; the name table checks
// binding names against it together with the controls.
constexpr auto kMenu = fileMenu("mnuFile", "mnuFilePrint", "mnuFileExit");

// Places are in the window's own units: twips across, 0.9447932 twips down.
// Front to back; in each row the value label stands in front of its caption
// and its bar, which overlap its edges by a pixel. The diagram's labels
// stand in front of its strokes but for the seats, and everything in front
// of the grey wheels.
// clang-format off
constexpr Control kControls[] = {
    // Weights
    label("Lbleaw", {960, 4080, 492, 252}, "").back(kWhite).border().centred().font(7.8, Bold),
    label("Label11", {240, 4080, 732, 252}, "Empty wt.").back(kWindowBack),
    scrollBar("Hsbeaw", {1440, 4080, 852, 252}).range(200, 1400).largeStep(50).startsAt(200).echoesInto("Lbleaw")
        .namedBy("Label11"),
    label("Lblfuel", {960, 4320, 492, 252}, "0").back(kFuel).centred(),
    label("Label13", {240, 4320, 732, 252}, "Fuel wt").back(kWindowBack),
    scrollBar("Hsbfuel", {1440, 4320, 852, 252}).range(0, 250).largeStep(10).startsAt(0).echoesInto("Lblfuel")
        .namedBy("Label13"),
    label("Lblpilot", {960, 4560, 492, 252}, "150").back(kPilot).centred(),
    label("Label15", {240, 4560, 732, 252}, "Pilot wt.").back(kWindowBack),
    scrollBar("Hsbpilot", {1440, 4560, 852, 252}).range(0, 400).largeStep(25).startsAt(0).echoesInto("Lblpilot")
        .namedBy("Label15"),
    label("Lblother", {960, 4920, 492, 252}, "0").back(kOther).centred(),
    label("Label17", {240, 4920, 732, 252}, "Other ?").back(kWindowBack),
    scrollBar("Hsbother", {1440, 4920, 852, 252}).range(0, 300).largeStep(25).startsAt(0).echoesInto("Lblother")
        .namedBy("Label17"),
    label("Lblpass", {5400, 4080, 492, 252}, "0").back(kPassenger).centred(),
    label("Label27", {4680, 4080, 732, 252}, "Pass. wt.").back(kWindowBack),
    scrollBar("HSbpass", {5880, 4080, 852, 252}).range(0, 400).largeStep(25).startsAt(0).echoesInto("Lblpass")
        .namedBy("Label27"),
    label("Lblbag", {5400, 4320, 492, 252}, "0").back(kBaggage).centred(),
    label("Label29", {4680, 4320, 732, 252}, "Bag. wt.").back(kWindowBack),
    scrollBar("HSbbag", {5880, 4320, 852, 252}).range(0, 80).largeStep(10).startsAt(0).echoesInto("Lblbag")
        .namedBy("Label29"),
    label("lbloil", {5400, 4560, 492, 252}, "0").back(kOil).centred(),
    label("Label31", {4680, 4560, 732, 252}, "Oil wt.").back(kWindowBack),
    scrollBar("HSboil", {5880, 4560, 852, 252}).range(0, 10).largeStep(5).startsAt(0).echoesInto("lbloil")
        .namedBy("Label31"),

    // Distances
    label("Lbld1", {2760, 4080, 492, 252}, "").back(kWhite).border().centred().font(7.8, Bold),
    label("Label19", {2520, 4080, 252, 252}, "d1").back(kWindowBack),
    scrollBar("Hsbd1", {3240, 4080, 852, 252}).range(-48, 0).largeStep(5).startsAt(0).echoesInto("Lbld1")
        .namedBy("Label19"),
    label("Lbld3", {2760, 4320, 492, 252}, "-25").back(kFuel).centred(),
    label("Label21", {2520, 4320, 252, 252}, "d3").back(kWindowBack),
    scrollBar("Hsbd3", {3240, 4320, 852, 252}).range(-48, 0).largeStep(10).startsAt(0).echoesInto("Lbld3")
        .namedBy("Label21"),
    label("Lbld4", {2760, 4560, 492, 252}, "-25").back(kPilot).centred(),
    label("Label23", {2520, 4560, 252, 252}, "d4").back(kWindowBack),
    scrollBar("Hsbd4", {3240, 4560, 852, 252}).range(-48, 0).largeStep(25).startsAt(0).echoesInto("Lbld4")
        .namedBy("Label23"),
    label("Lbld8", {2760, 4920, 492, 252}, "0").back(kOther).centred(),
    label("Label25", {2520, 4920, 252, 252}, "d8").back(kWindowBack),
    // Its left end is its larger value: moving right makes the distance smaller.
    scrollBar("Hsbd8", {3240, 4920, 852, 252}).range(150, -150).largeStep(25).startsAt(0).echoesInto("Lbld8")
        .namedBy("Label25"),
    label("Lbld5", {7200, 4080, 372, 252}, "0").back(kPassenger).centred(),
    label("Label33", {6960, 4080, 252, 252}, "d5").back(kWindowBack),
    scrollBar("HSbd5", {7560, 4080, 972, 252}).range(0, 48).largeStep(10).startsAt(0).echoesInto("Lbld5")
        .namedBy("Label33"),
    label("Lbld6", {7200, 4320, 372, 252}, "0").back(kBaggage).centred(),
    label("Label35", {6960, 4320, 252, 252}, "d6").back(kWindowBack),
    scrollBar("HSbd6", {7560, 4320, 972, 252}).range(0, 80).largeStep(10).startsAt(0).echoesInto("Lbld6")
        .namedBy("Label35"),
    label("lbld7", {7200, 4560, 372, 252}, "-25").back(kOil).centred(),
    label("Label37", {6960, 4560, 252, 252}, "d7").back(kWindowBack),
    scrollBar("HSbd7", {7560, 4560, 972, 252}).range(-80, 0).largeStep(10).startsAt(0).echoesInto("lbld7")
        .namedBy("Label37"),
    line("inputDivider", {4440, 4020}, {4440, 5170}).colour(kValueLabel).penWidthPixels(3),

    // Results
    button("Command1", {4680, 960, 1332, 492}, " Calculate  C.G."),
    label("Lblrcg", {6120, 960, 852, 372}, " ").back(kResultLabel).fore(kRed).border().centred().font(12, Bold)
        .describedBy("Command1", "Label32"),
    label("Label32", {7080, 1080, 1212, 252}, "ins fwd of Datum"),
    button("Command2", {5400, 3000, 1332, 612}, " Calculate Total             Weight"),
    label("Lbltwt", {6840, 3120, 732, 372}, " ").back(kResultLabel).fore(kRed).border().centred().font(12, Bold)
        .describedBy("Command2", "Label2"),
    label("Label2", {7680, 3240, 372, 252}, "Lbs"),
    button("Command3", {7680, 5160, 852, 492}, " Exit").font(9.6),

    // Range row: a long range runs on under Label18
    label("Label14", {4320, 600, 1692, 252}, "Aircraft range for C.G is"),
    label("Label18", {7080, 600, 1812, 252}, "   ins forward of Datum"),
    sizingLabel("Lbldesign", {6120, 600}, "").back(kResultLabel).describedBy("Label14", "Label18"),

    // Instructions
    label("Label26", {240, 0, 8532, 492},
          " Enter the weights and distances  by using the scroll bars. Leave at zero the items that do not apply. "
          "Units are in inches and pounds. Distances to the left of Datum are  --  (minus), to the right are + (plus).")
        .back(kWindowBack),
    label("Label12", {240, 480, 2772, 612},
          " Rearward C.G. Situation -                Passenger onboard     Baggage full       Fuel and Oil at minimum")
        .back(kWindowBack),
    label("Label20", {240, 5280, 6492, 612},
          "    Most Forward C.G. can be calculated also. Simply visualize all factors to the left of Datum at their "
          "maximum and no rear passengers or baggage. \"Other\" can be used to see how a weight change "
          "(e.g. heavier engine) will change the C.G.")
        .back(kWindowBack),

    // Side view: the seats, in front of the d4 tag that the front seat back reaches into
    line("frontSeatCushion", {3360, 2530}, {3000, 2530}),
    line("frontSeatBack", {3480, 2070}, {3360, 2530}).colour(kPilotSeatBack).penWidthPixels(2),
    line("rearSeatCushion", {4080, 2530}, {3720, 2530}),
    line("rearSeatBack", {4200, 2070}, {4080, 2530}).colour(kRearSeatBack).penWidthPixels(2),

    // Side view: labels
    label("Label1", {3480, 840, 732, 252}, "Datum").back(kWhite).fore(kRed).border().centred().font(7.8, Bold),
    label("Label4", {2160, 2280, 492, 372}, "Fuel").back(kFuel).centred(),
    label("Label5", {1680, 2400, 252, 252}, "Oil").back(kOil).centred(),
    label("Label3", {4440, 2280, 732, 252}, "Baggage").back(kBaggage),
    label("Label22", {2760, 3240, 252, 252}, "  d1"),
    label("Label7", {2640, 1200, 252, 252}, "d7"),
    label("Label6", {2640, 1560, 252, 252}, "d3"),
    label("Label9", {3360, 1920, 252, 252}, "d4"),
    label("Label10", {4320, 1800, 252, 252}, "d5"),
    label("Label8", {4200, 3120, 252, 252}, "d6"),

    // Side view: the listed strokes
    line("datumLine", {3840, 1032}, {3840, 3840}).colour(kRed),
    line("ground", {480, 3840}, {8760, 3840}),
    line("mainLegFront", {3600, 2875}, {3720, 3220}),
    line("mainLegRear", {4080, 2875}, {3960, 3220}),
    line("noseLeg", {2040, 2760}, {2040, 3680}),
    line("noseBrace", {2280, 2875}, {2040, 3335}),
    line("propellerTop", {1320, 1265}, {1320, 2070}),
    line("propellerBottom", {1320, 2415}, {1320, 3220}),
    line("cgVertical", {3480, 2760}, {3480, 3680}),
    arrow("d1Arrow", {3120, 3360}, {3480, 3360}, 120, 115),
    line("d7Mark", {1800, 1150}, {1800, 2300}),
    arrow("d7ToMark", {2520, 1265}, {1800, 1265}, 120, 115),
    arrow("d7ToDatum", {3120, 1265}, {3840, 1265}, 120, 115),
    line("d3Mark", {2400, 1495}, {2400, 2185}),
    arrow("d3ToMark", {2040, 1610}, {2400, 1610}, 120, 115),
    line("d4Mark", {3240, 1840}, {3240, 2530}),
    arrow("d4ToMark", {3000, 1955}, {3240, 1955}, 120, 115),
    line("d5Mark", {3960, 1725}, {3960, 2530}),
    arrow("d5ToMark", {4200, 1840}, {3960, 1840}, 120, 115),
    line("d6Mark", {4800, 2415}, {4800, 3220}),
    arrow("d6ToDatum", {3600, 3105}, {3840, 3105}, 120, 115),
    arrow("d6ToMark", {5040, 3105}, {4800, 3105}, 120, 115),

    // Side view: the rest of the airframe, a low-wing tricycle
    line("cowlingFront", {1452, 1840}, {1452, 2760}),
    line("cowlingTop", {1452, 1840}, {2040, 1495}),
    line("firewall", {2040, 1495}, {2040, 2760}),
    line("forwardDeck", {2040, 1495}, {2880, 1495}),
    line("windscreen", {2880, 1495}, {3240, 1380}),
    line("canopyTop", {3240, 1380}, {4200, 1380}),
    line("canopyRear", {4200, 1380}, {4560, 1610}),
    line("turtleDeck", {4560, 1610}, {6720, 2160}),
    line("finLeadingEdge", {6720, 2160}, {7080, 1380}),
    line("finTop", {7080, 1380}, {7440, 1380}),
    line("rudder", {7440, 1380}, {7560, 2415}),
    line("tailEnd", {7560, 2415}, {6840, 2415}),
    line("cowlingUnderside", {1452, 2760}, {2280, 2875}),
    line("belly", {2280, 2875}, {4560, 2875}),
    line("rearBelly", {4560, 2875}, {6840, 2415}),

    // The sign convention, behind the C.G. line that runs on across it
    label("Label30", {2640, 3480, 852, 252}, "<-- Minus").back(kWindowBack).centred(),
    label("Label28", {4200, 3480, 612, 252}, "Plus -->").back(kWindowBack),

    // Side view: shapes, the wheels at the back
    shape("cgSymbol", ShapeKind::Circle, {3360, 2760, 252, 252}).filled(Fill::DiagonalCross, kRed),
    shape("propellerHub", ShapeKind::Rectangle, {1320, 2280, 132, 132}),
    shape("wing", ShapeKind::Oval, {2760, 2760, 1812, 252}),
    shape("tailplane", ShapeKind::Oval, {6600, 2160, 852, 132}),
    shape("mainWheel", ShapeKind::Circle, {3600, 3360, 492, 492}).filled(Fill::Solid, kWheelGrey).penWidthPixels(2),
    shape("noseWheel", ShapeKind::Circle, {1800, 3480, 492, 372}).filled(Fill::Solid, kWheelGrey).penWidthPixels(2),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {
    "Hsbeaw", "Hsbfuel", "Hsbpilot", "Hsbother", "Hsbd1", "Hsbd3",    "Hsbd4",    "Hsbd8",    "HSbpass",
    "HSbbag", "HSboil",  "HSbd5",    "HSbd6",    "HSbd7", "Command1", "Command2", "Command3",
};

// Declared ahead because the design stores bind as its hook before the definition, which must
// follow the name table built from the finished control and menu tables.
void bind(Window& window, Windows& windows);

// Form6 is the window name that Form5's next step targets, so renaming it breaks that hand-over.
// This is the only one of the three designs to set a vertical unit, which gives the note above the
// control table its meaning: each unit down is 0.9447932 twips, so a row placed at 4080 lands at
// about 3854.8 twips, while horizontal values stay as written. Unlike Form5 there is no heading
// entry.
constexpr WindowDesign kDesign{
    .name = windowNamed("Form6"),
    .titleIndent = 48,
    .title = "Calculate the loaded C.G. position",
    .inside = {9048, 6072},
    .hasBack = true,
    .backColour = kWindowBack,
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .verticalUnit = 0.9447932,
    .bind = bind,
};

// The names the bindings below use, checked against the tables above.
constexpr WindowNames in{kControls, kMenu};

// The Windows parameter is left unnamed because this screen opens no further window, yet the
// signature must still match the declaration and the design's hook. Only the loaded calculations
// are bound: there is no range entry here, so in this file nothing writes Lbldesign but what Form5
// carries in.
void bind(Window& window, Windows&)
{
    // The weight and arm lists line up item by item, as their value labels' shared colours show:
    // empty weight with d1, fuel with d3, pilot with d4, other with d8, passenger with d5, baggage
    // with d6 and oil with d7, so reordering one list without the other pairs a weight with the
    // wrong distance. As on Form5 the labels are read, not the bars, so before a bar moves the
    // pilot counts as 150 and the fuel, pilot and oil arms as -25. Label11 and Label19 are the
    // captions beside the carried-in empty weight and d1.
    bindLoadedCalculations(
        window, {.weights = {in("Lbleaw"), in("Lblfuel"), in("Lblpilot"), in("Lblother"), in("Lblpass"), in("Lblbag"),
                             in("lbloil")},
                 .arms = {in("Lbld1"), in("Lbld3"), in("Lbld4"), in("Lbld8"), in("Lbld5"), in("Lbld6"), in("lbld7")},
                 .totalStyle = core::WeightStyle::Pattern,
                 .weightButton = in("Command2"),
                 .weightResult = in("Lbltwt"),
                 .cgButton = in("Command1"),
                 .cgResult = in("Lblrcg"),
                 .emptyWeightCaption = in("Label11"),
                 .emptyCgCaption = in("Label19")});
}

} // namespace

// The only name exported from this file. Form5's next step finds this screen by its window name
// and writes the range, empty weight and empty C.G. into Lbldesign, Lbleaw and Lbld1, so those
// three control names must stay as they are.
const WindowDesign& kTricycleLoaded = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
