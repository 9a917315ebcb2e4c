// Form4, the taildragger loaded C.G. screen: the empty values carried over
// from Form2 plus fuel, pilot, passenger, baggage, oil and one further item
// give the total weight and the loaded C.G., set beside the design range.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"
#include "ui/screens/weighing.h"

namespace vantrel::ui::screens {

namespace {

// The load items coloured as on this screen only (the others are shared):
// each item's two value labels and its place in the side view.
constexpr Colour kOther("&H00FFC0C0&");
constexpr Colour kPassenger("&H00FF80FF&");
constexpr Colour kPilotSeatBack("&H0000FF00&");

constexpr auto kMenu = fileMenu("mnuFile", "mnuFilePrint", "mnuFileExit");

// Front to back. Each input row stands as bar, value label, caption, so
// that where they touch the bar and then the value label show whole. The
// empty weight and C.G. arrive from Form2 in white, bordered, bold labels.
// Until a bar first moves, its label keeps the initial text: the pilot
// counts as 150 pounds while his bar stands at 0.
// clang-format off
constexpr Control kControls[] = {
    // Weights, pounds.
    scrollBar("Hsbeaw", {1920, 4680, 732, 252}).range(200, 1400).largeStep(50).startsAt(400).echoesInto("Lbleaw")
        .namedBy("lbloew"),
    label("Lbleaw", {1440, 4680, 492, 252}, "").back(kWhite).border().centred().font(7.8, Bold),
    label("lbloew", {240, 4680, 1212, 252}, "Empty  Weight").back(kWindowBack),
    scrollBar("Hsbfuel", {1920, 4920, 732, 252}).range(0, 350).largeStep(10).startsAt(0).echoesInto("Lblfuel")
        .namedBy("Lblfuelw"),
    label("Lblfuel", {1440, 4920, 492, 252}, "0").back(kFuel).centred(),
    label("Lblfuelw", {240, 4920, 1092, 252}, "Weight of fuel").back(kWindowBack),
    scrollBar("Hsbpilot", {1920, 5160, 732, 252}).range(0, 400).largeStep(50).startsAt(0).echoesInto("Lblpilot")
        .namedBy("Lblpilotw"),
    label("Lblpilot", {1440, 5160, 492, 252}, "150").back(kPilot).centred(),
    label("Lblpilotw", {240, 5160, 972, 252}, "Pilot weight").back(kWindowBack),
    scrollBar("Hsbother", {1920, 5520, 732, 252}).range(0, 300).largeStep(25).startsAt(0).echoesInto("Lblother")
        .namedBy("Lblotherw"),
    label("Lblother", {1440, 5520, 492, 252}, "0").back(kOther).centred(),
    label("Lblotherw", {240, 5520, 732, 252}, "Other ?").back(kWindowBack),
    scrollBar("Hsbpass", {6600, 4680, 732, 252}).range(0, 400).largeStep(25).startsAt(0).echoesInto("Lblpass")
        .namedBy("Lblpassw"),
    label("Lblpass", {6120, 4680, 492, 252}, "0").back(kPassenger).centred(),
    label("Lblpassw", {5040, 4680, 1092, 252}, "Passenger wt. passenger").back(kWindowBack),
    scrollBar("Hsbbag", {6600, 4920, 732, 252}).range(0, 80).largeStep(10).startsAt(0).echoesInto("Lblbag")
        .namedBy("Lblbagw"),
    label("Lblbag", {6120, 4920, 492, 252}, "0").back(kBaggage).centred(),
    label("Lblbagw", {5040, 4920, 1092, 252}, "Baggage wt.").back(kWindowBack),
    scrollBar("Hsboil", {6600, 5160, 732, 252}).range(0, 10).largeStep(1).startsAt(0).echoesInto("Lbloil")
        .namedBy("Lbloilw"),
    label("Lbloil", {6120, 5160, 492, 252}, "0").back(kOil).centred(),
    label("Lbloilw", {5040, 5160, 972, 252}, "Oil Weight ").back(kWindowBack),

    // Distances, inches from the datum, aft positive.
    scrollBar("Hsbd1", {3840, 4680, 732, 252}).range(0, 36).largeStep(5).startsAt(0).echoesInto("Lbld1")
        .namedBy("Label17"),
    label("Lbld1", {3360, 4680, 492, 252}, "").back(kWhite).border().centred().font(7.8, Bold),
    label("Label17", {3120, 4680, 252, 252}, "d1 ").back(kWindowBack),
    scrollBar("Hsbd3", {3840, 4920, 732, 252}).range(-36, 36).largeStep(5).startsAt(0).echoesInto("Lbld3")
        .namedBy("Label18"),
    label("Lbld3", {3360, 4920, 492, 252}, "0").back(kFuel).centred(),
    label("Label18", {3000, 4920, 372, 252}, "d3").back(kWindowBack).centred(),
    scrollBar("Hsbd8", {3840, 5160, 732, 252}).range(-36, 36).largeStep(5).startsAt(0).echoesInto("Lbld8")
        .namedBy("Lbld8w"),
    label("Lbld8", {3360, 5160, 492, 252}, "0").back(kPilot).centred(),
    label("Lbld8w", {3000, 5160, 372, 252}, "d4").back(kWindowBack).centred(),
    scrollBar("hsbd9", {3840, 5520, 732, 252}).range(-150, 150).largeStep(25).startsAt(0).echoesInto("Lbld9")
        .namedBy("Label14"),
    label("Lbld9", {3360, 5520, 492, 252}, "0").back(kOther).centred(),
    label("Label14", {3000, 5520, 372, 252}, "d9").back(kWindowBack).centred(),
    scrollBar("Hsbd5", {8280, 4680, 732, 252}).range(0, 48).largeStep(10).startsAt(0).echoesInto("Lbld5")
        .namedBy("Lbld5w"),
    label("Lbld5", {7800, 4680, 492, 252}, "0").back(kPassenger).centred(),
    label("Lbld5w", {7440, 4680, 372, 252}, "d5").back(kWindowBack).centred(),
    scrollBar("Hsbd6", {8280, 4920, 732, 252}).range(0, 80).largeStep(10).startsAt(0).echoesInto("Lbld6")
        .namedBy("Lbld6w"),
    label("Lbld6", {7800, 4920, 492, 252}, "0").back(kBaggage).centred(),
    label("Lbld6w", {7440, 4920, 372, 252}, "d6").back(kWindowBack).centred(),
    scrollBar("Hsbd7", {8280, 5160, 732, 252}).range(-80, 0).largeStep(10).startsAt(0).echoesInto("Lbld7")
        .namedBy("lbld7w"),
    label("Lbld7", {7800, 5160, 492, 252}, "0 ").back(kOil).centred(),
    label("lbld7w", {7440, 5160, 372, 252}, "d7").back(kWindowBack).centred(),
    line("InputDivider", {4800, 4680}, {4800, 5760}).colour(kValueLabel).penWidthPixels(3),

    // Results, in front of their unit labels where the two touch.
    button("Cmdrwcg", {5040, 1080, 1212, 492}, "Calculate  C.G."),
    label("Lblrcg", {6360, 1080, 852, 372}, " ").back(kResultLabel).fore(kRed).border().centred().font(12, Bold)
        .describedBy("Cmdrwcg", "Label15"),
    label("Label15", {7320, 1200, 1095, 375}, "ins aft of Datum"),
    button("CmdTwt", {5040, 3840, 1332, 492}, "  Calculate Total             Weight"),
    label("Lbltwt", {6480, 3840, 732, 372}, " ").back(kResultLabel).fore(kRed).border().centred().font(12, Bold)
        .describedBy("CmdTwt", "Label23"),
    label("Label23", {7200, 3960, 372, 252}, " Lbs"),
    button("Cmdret", {7200, 5760, 852, 372}, "Exit").font(9.6),

    // Range row: a long range runs under the unit label, which hides the rest.
    label("Label20", {4200, 720, 2052, 252}, "Aircraft range for C.G is ").right(),
    label("Label22", {7080, 720, 1572, 252}, " ins aft of Datum"),
    sizingLabel("Lbldesign", {6360, 720}, "").back(kResultLabel).describedBy("Label20", "Label22"),

    // Instructions.
    label("Label11", {480, 0, 8052, 492},
          "Visualize the most rearward and forward situations.  Leave at zero the items that do not apply . "
          "Units are in inches and pounds.  Use 'Other' to calculate how a weight move (e.g. battery) will change C.G.")
        .back(kWindowBack),
    label("Label6", {480, 600, 2172, 1092},
          "Rearward Situation -                Fuel tank 1/4 full.                    Passenger in rear seat."
          "               Baggage ..... full                              Oil tank at minimum")
        .back(kWindowBack),
    label("Label21", {2160, 4200, 612, 252}, "<--Minus").back(kWindowBack).centred(),
    label("Label19", {3480, 4200, 612, 252}, "Plus -->").back(kWindowBack),

    // Side view, nose to the left. Everything that crosses a grey wheel lies
    // in front of it; the tags lie in front of the strokes they sit on.
    label("Label1", {2760, 1080, 732, 252}, " Datum").back(kWhite).fore(kRed).border().centred().font(7.8, Bold),
    line("DatumLine", {3120, 1320}, {3120, 4560}).colour(kRed),
    line("Ground", {1320, 4560}, {8280, 4560}),
    line("MainLegFront", {2880, 3480}, {3120, 4320}),
    line("MainLegRear", {3480, 3480}, {3120, 4320}),
    line("TailLeg", {7440, 3240}, {7560, 3480}),
    shape("MainWheel", ShapeKind::Circle, {2880, 4080, 492, 492}).penWidthPixels(2).filled(Fill::Solid, kWheelGrey),
    shape("TailWheel", ShapeKind::Circle, {7440, 3360, 252, 252}).penWidthPixels(2).filled(Fill::Solid, kWheelGrey),
    line("PropellerUpper", {1440, 1800}, {1440, 2760}),
    shape("PropellerHub", ShapeKind::Rectangle, {1440, 2880, 132, 252}),
    line("PropellerLower", {1440, 3240}, {1440, 4200}),

    label("Label2", {3240, 1800, 732, 252}, " Fuel").back(kFuel).centred(),
    shape("UpperWing", ShapeKind::Oval, {2880, 1800, 1332, 252}),
    line("FrontCushion", {2880, 3000}, {3240, 3000}).penWidthPixels(2),
    line("FrontBack", {3360, 2520}, {3240, 3000}).colour(kPilotSeatBack).penWidthPixels(2),
    line("RearCushion", {3600, 3000}, {3960, 3000}).penWidthPixels(2),
    line("RearBack", {4080, 2520}, {3960, 3000}).colour(kRearSeatBack).penWidthPixels(2),
    label("Label4", {4080, 2160, 1212, 252}, " <- Passenger").back(kPassenger),
    label("Label3", {4200, 2640, 732, 252}, "Baggage").back(kBaggage),
    label("Label5", {2040, 2760, 372, 252}, "  Oil").back(kOil),

    line("CgUpright", {3480, 2280}, {3480, 2760}),
    arrow("CgPointer", {3720, 2400}, {3480, 2400}),
    shape("CgSymbol", ShapeKind::Circle, {3360, 2640, 252, 252}).colour(kRed).filled(Fill::DiagonalCross, kRed),
    label("Label16", {3240, 2280, 252, 252}, " d1"),

    label("Label7", {3240, 1440, 252, 252}, "d3"),
    line("D3Mark", {3600, 1440}, {3600, 1800}),
    arrow("D3ToDatum", {2760, 1560}, {3120, 1560}),
    arrow("D3ToTank", {3960, 1560}, {3600, 1560}),
    label("Label8", {3360, 3000, 252, 252}, "d5"),
    line("D5Mark", {3840, 2640}, {3840, 3240}),
    arrow("D5ToDatum", {2880, 3120}, {3120, 3120}),
    arrow("D5ToSeat", {4080, 3120}, {3840, 3120}),
    label("Label9", {3840, 3600, 372, 252}, "d6 in."),
    line("D6Mark", {4560, 2880}, {4560, 3840}),
    arrow("D6ToDatum", {2760, 3720}, {3120, 3720}),
    arrow("D6ToBaggage", {4920, 3720}, {4560, 3720}),
    label("Label10", {2640, 2400, 252, 252}, "d7"),
    line("D7Mark", {2280, 2400}, {2280, 2880}),
    arrow("D7ToOilTank", {2040, 2520}, {2280, 2520}),

    // The rest of the airframe: a high-wing taildragger, level, the upper
    // wing resting on the cabin roof.
    line("CowlingFront", {1560, 2520}, {1560, 3360}),
    line("CowlingTop", {1560, 2520}, {2520, 2280}),
    line("CowlingUnderside", {1560, 3360}, {2280, 3480}),
    line("Windscreen", {2520, 2280}, {2940, 2040}),
    line("TurtleDeck", {4200, 2040}, {6480, 2580}),
    line("FinFront", {6480, 2580}, {7080, 1800}),
    line("FinTop", {7080, 1800}, {7440, 1800}),
    line("RudderBack", {7440, 1800}, {7560, 2520}),
    line("TailPost", {7560, 2520}, {7440, 3240}),
    shape("Tailplane", ShapeKind::Oval, {6600, 2640, 972, 132}),
    line("BellyFront", {2280, 3480}, {3480, 3480}),
    line("BellyRear", {3480, 3480}, {7440, 3240}),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {
    "Cmdrwcg", "CmdTwt", "Cmdret", "Hsbeaw", "Hsbd1", "Hsbfuel", "Hsbd3",    "Hsbpilot", "Hsbd8",
    "Hsbpass", "Hsbd5",  "Hsbbag", "Hsboil", "Hsbd6", "Hsbd7",   "Hsbother", "hsbd9",
};

void bind(Window& window, Windows& windows);

constexpr WindowDesign kDesign{
    .name = windowNamed("Form4"),
    .titleIndent = 49,
    .title = "Calculate loaded  C.G. position",
    .inside = {9180, 6492},
    .hasBack = true,
    .backColour = kWindowBack,
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .bind = bind,
};

// The names the bindings below use, checked against the tables above.
constexpr WindowNames in{kControls, kMenu};

void bind(Window& window, Windows&)
{
    bindLoadedCalculations(
        window, {.weights = {in("Lbleaw"), in("Lblfuel"), in("Lblpilot"), in("Lblother"), in("Lblpass"), in("Lblbag"),
                             in("Lbloil")},
                 .arms = {in("Lbld1"), in("Lbld3"), in("Lbld8"), in("Lbld9"), in("Lbld5"), in("Lbld6"), in("Lbld7")},
                 .totalStyle = core::WeightStyle::Plain,
                 .weightButton = in("CmdTwt"),
                 .weightResult = in("Lbltwt"),
                 .cgButton = in("Cmdrwcg"),
                 .cgResult = in("Lblrcg"),
                 .emptyWeightCaption = in("lbloew"),
                 .emptyCgCaption = in("Label17")});
}

} // namespace

const WindowDesign& kTaildraggerLoaded = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
