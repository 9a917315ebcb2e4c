// Form11, the disclaimer: the gate to the C.G. range guide. Agreeing opens
// the guide, disagreeing ends the program.

#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

namespace {

// clang-format off
constexpr Control kControls[] = {
    button("cmdIdisagree", {3600, 2640, 1812, 372}, "I  Disagree").font(9.6),
    button("CmdIagree", {720, 2640, 1812, 372}, "I  Agree").font(9.6),
    textBox("Txtdisclaimer", {0, 120, 6252, 2292}, ":/texts/disclaimer.txt"),
};
// clang-format on

constexpr std::string_view kTabOrder[] = {"Txtdisclaimer", "CmdIagree", "cmdIdisagree"};

// No menu bar and no background colour of its own.
void bind(Window& window, Windows& windows);

constexpr WindowDesign kDesign{
    .name = windowNamed("Form11"),
    .titleIndent = 43,
    .title = "Disclaimer",
    .inside = {6216, 3336},
    .menu = {},
    .controls = kControls,
    .tabOrder = kTabOrder,
    .bind = bind,
};

// "I  Agree" and "I  Disagree" are ways on and out, bound by the window model.
void bind(Window&, Windows&)
{}

} // namespace

const WindowDesign& kDisclaimerScreen = checkedDesign<kDesign>();

} // namespace vantrel::ui::screens
