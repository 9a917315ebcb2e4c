// Form7, the weighing help: one long text on weight and balance, how to
// weigh the aircraft, why it matters and a warning about a rearward C.G.

#include "ui/model/palette.h"
#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

namespace {

constexpr auto kMenu = fileMenu("mnuFile", "mnuFilePrint", "mnuFileExit");

// The text fills the window; the exit button stands over it.
// clang-format off
constexpr Control kControls[] = {
    button("cmdexithelp", {4440, 3720, 1212, 372}, " Exit   Help"),
    textBox("Txthelp", {0, 0, 6030, 6615}, ":/texts/help.txt").withVerticalScrollBar(),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"Txthelp", "cmdexithelp"};

void bind(Window& window, Windows& windows);

constexpr WindowDesign kDesign{
    .name = windowNamed("Form7"),
    .titleIndent = 23,
    .title = "Help -  How to weigh aircraft",
    .inside = {6000, 6612},
    .hasBack = true,
    .backColour = kWindowBack,
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .bind = bind,
};

// Both exits (only File, Exit re-arms the main screen) and File, Print are
// bound by the window model.
void bind(Window&, Windows&)
{}

} // namespace

const WindowDesign& kWeighingHelpScreen = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
