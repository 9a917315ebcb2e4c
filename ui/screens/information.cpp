// Form3, the program information screen: how the program works, the two
// formulas it uses and the sign rule for distances. Fixed texts only.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

namespace {

constexpr auto kMenu = fileMenu("mnufile", "mnuprint", "mnuexit");

// Top to bottom, except that the text box stands in front of the label
// above it, and the button in front of the label beside it, whose boxes
// reach into theirs. The fractions are laid out with blanks: each bar
// under its numerator, each denominator in the middle.
// clang-format off
constexpr Control kControls[] = {
    button("Command1", {5640, 5400, 1452, 492}, "Exit  to program"),
    textBox("Text1", {240, 1320, 7092, 1092}, ":/texts/information.txt").fore(kRed).back(kWindowBack),
    label("Label2", {240, 240, 6732, 1212},
          "This program grew out of one I wrote some years ago to work out the various C.G. positions of my own "
          "biplane. It uses a template  with the 'Datum' selected through the main gear axle which simplifies the "
          "calculations. To use  simply enter the weights of your 3 gear positions and the distance to the "
          "tail/nosewheel with the scroll bars. Click on the Calculate Empty C.G. and the C.G. position will appear "
          "in the box.")
        .back(kWindowBack),
    label("Label3", {240, 2520, 7092, 852},
          "You may then go on to calculate your most forward and rear loading positions.You will have to measure the "
          "distance to the seats for the pilots. I found the distance about 4 inches ahead of the seat back to be "
          "right for a pilot sitting upright. Measure the distance to the center of your fuel and oil tanks also to "
          "center of baggage and any other portable equipment you might have.")
        .back(kWindowBack),
    label("Label4", {240, 3360, 8055, 615},
          "The formula for Empty C.G. calculation is C G =  LW * d + RW * d + TW * d2\n"
          "                                                                           "
          "-----------------------------------------\n"
          "                                                                              "
          "Total Wt. (LW + RW + TW)")
        .back(kWindowBack),
    label("Label5", {240, 4080, 7212, 612},
          "LW = weight of left wheel           d=0 (if datum selected through axle)\n"
          "RW = weight of right wheel        d=0\n"
          "TW = weight  of tail wheel          d2 = measured distance to tailwheel/nosewheel")
        .back(kWindowBack),
    label("Label6", {240, 4800, 6372, 612},
          "The general formula is C.G. = Total of all moments (weights * distances)\n"
          "                                             "
          "------------------------------------------------------------\n"
          "                                                                   "
          "Sum of all weights")
        .back(kWindowBack),
    label("Label7", {240, 5520, 5052, 612},
          "NB:- It is very important that you observe the plus and minus rule in the above calculation. All moments "
          "to the right of the 'Datum' are assigned a plus + and all moments to the left of the Datum are minus -")
        .back(kWindowBack),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"Command1", "Text1"};

void bind(Window& window, Windows& windows);

constexpr WindowDesign kDesign{
    .name = windowNamed("Form3"),
    .titleIndent = 51,
    .title = "V 1.2",
    .inside = {7728, 6192},
    .hasBack = true,
    .backColour = kWindowBack,
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    // The title gives only the version; the main screen's choice says what it is.
    .purpose = "Information on this program",
    .bind = bind,
};

// Both exits and File, Print are bound by the window model.
void bind(Window&, Windows&)
{}

} // namespace

const WindowDesign& kInformationScreen = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
