// Form10, the limitations: the largest weights and distances the program
// is meant for, the units and the kind of aircraft. One fixed text.

#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

namespace {

constexpr auto kMenu = fileMenu("mnuFile", "mnuFileExit");

// The text box reaches past the window's right edge and is cut off there.
// clang-format off
constexpr Control kControls[] = {
    button("Cmdexit", {6360, 4440, 852, 492}, "Exit"),
    textBox("Text1", {120, 240, 7695, 4935}, ":/texts/limitations.txt").withVerticalScrollBar(),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"Text1", "Cmdexit"};

// No background colour of its own: the platform's shows in the margins.
void bind(Window& window, Windows& windows);

constexpr WindowDesign kDesign{
    .name = windowNamed("Form10"),
    .titleIndent = 43,
    .title = "Program Limitations V 1.2",
    .inside = {7656, 5172},
    .menu = kMenu,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .bind = bind,
};

// Both exits leave the main screen's markers alone; the window model binds them.
void bind(Window&, Windows&)
{}

} // namespace

const WindowDesign& kLimitationsScreen = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
