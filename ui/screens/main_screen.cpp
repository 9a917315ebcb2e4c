// Form1, the main screen: the hub every other window is opened from and returns to.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

namespace {

// Entries with a parent are items under that menu; Help and Limitations have none, so they sit on
// the bar itself and act when clicked. bind below gives Print and Exit no handler of their own.
constexpr MenuEntry kMenu[] = {
    {"mnuFile", "&File"},
    {"mnuFilePrint", "&Print", "mnuFile", MenuRole::Print},
    {"mnuFileExit", "E&xit", "mnuFile"},
    {"mnuFilehelp", "&Help"},
    {"mnuLimitations", "&Limitations"},
};

// clang-format off
constexpr Control kControls[] = {
    label("Label1", {240, 120, 7812, 492}, "         Vantrel Program for Homebuilt Aircraft").back(kWindowBack).font(13.8),
    label("Label5", {1200, 600, 5532, 372}, "Read the message below then select your aircraft type for entering data.").back(kWindowBack),
    image("Image1", {1200, 1080, 3492, 2892}, ":/assets/photo.bmp")
        .stretch()
        .depicting("Photograph of a home-built biplane, yellow wings and a blue fuselage, on grass in front of a "
                   "wooden hangar"),
    marker("Option1", {5280, 1440, 132, 252}).back(kWindowBack).namedBy("Label6"),
    label("Label6", {5640, 1440, 2052, 252}, "Information on this program").back(kWindowBack),
    marker("Optadjust", {5280, 2040, 132, 252}).back(kWindowBack).namedBy("Lbladjust"),
    label("Lbladjust", {5640, 2040, 1932, 252}, " Adjust Design C.G.Range").back(kWindowBack),
    line("Line1", {5280, 2520}, {7560, 2520}).colour(kValueLabel).penWidthPixels(2),
    marker("Option2", {5280, 2880, 132, 252}).back(kWindowBack).namedBy("Label2"),
    label("Label2", {5640, 2880, 1692, 252}, "3 point Tail-Dragger").back(kWindowBack),
    marker("Option3", {5280, 3480, 132, 192}).back(kWindowBack).namedBy("Label3"),
    label("Label3", {5640, 3480, 1812, 372}, "Tricycle Gear").back(kWindowBack),
    hiddenMarker("Option4", {5280, 1080, 252, 252}).selected(),
    label("Label4", {360, 4320, 7572, 852},
          "To use this program you must first have weighed your aircraft and made the necessary measurements "
          "from the program datum which is through the main gear axle.\n"
          "Click on Help for details on the procedure to weigh your aircraft.")
        .back(kWindowBack),
    label("Label7", {360, 5280, 5652, 492},
          " You will also need to know your aircraft design C.G. limits from a datum and\n"
          "adjust this to the program. See Adjust Design C.G. Range above.")
        .back(kWindowBack),
    button("Command1", {6360, 5280, 972, 516}, "    Quit Program"),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"Option1", "Option2", "Command1", "Option3", "Optadjust"};

// Declared ahead so that kDesign can point at bind, while the body further down can use `in`,
// which is built from kControls and kMenu after kDesign.
void bind(Window& window, Windows& windows);

// The tab order holds only the four visible markers and Quit; the labels, the picture, the line
// and the hidden Option4 are left out, and Quit comes between Option2 and Option3.
constexpr WindowDesign kDesign{
    .name = windowNamed("Form1"),
    .titleIndent = 28,
    .title = "Vantrel Your Aircraft V 1.2",
    .inside = {8268, 6312},
    .hasBack = true,
    .backColour = kWindowBack,
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .bind = bind,
};

// The names the bindings below use, checked against the tables above.
constexpr WindowNames in{kControls, kMenu};

// Every handler keeps a reference to windows, so that Windows object must outlive this window's
// handlers.
void bind(Window& window, Windows& windows)
{
    // Each choice opens one window and stays selected until a way back re-arms it.
    window.onSelect(in("Option1"), [&windows] { windows.show(windowNamed("Form3")); });
    // The C.G. range choice opens Form11, the disclaimer, not the guide itself; Form9 is reached
    // from there by agreeing.
    window.onSelect(in("Optadjust"), [&windows] { windows.show(windowNamed("Form11")); });
    window.onSelect(in("Option2"), [&windows] { windows.show(windowNamed("Form2")); });
    // Form2 and Form5 are the empty C.G. screens for the two gear types; the loaded C.G. screens
    // are not opened from this window.
    window.onSelect(in("Option3"), [&windows] { windows.show(windowNamed("Form5")); });
    // Option4 is hidden and starts selected; its handler shows Form1, this same window.
    window.onSelect(in("Option4"), [&windows] { windows.show(windowNamed("Form1")); });
    // The menus select no marker.
    window.onClick(in("mnuFilehelp"), [&windows] { windows.show(windowNamed("Form7")); });
    // Limitations opens Form10 straight from the menu bar, as Help opens Form7 above.
    window.onClick(in("mnuLimitations"), [&windows] { windows.show(windowNamed("Form10")); });
}

} // namespace

// The reference that programWindows lists; kDesign is passed as a template argument, so it must
// stay a constant expression.
const WindowDesign& kMainScreen = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
