// Must not compile: the bar echoes into "Valeu", a label the window does not have.
#include "ui/model/control_names.h"

using namespace vantrel::ui;

namespace {

// clang-format off
constexpr Control kControls[] = {
    scrollBar("Bar", {0, 0, 1500, 252}).range(100, 700).echoesInto("Valeu"),
    label("Value", {1500, 0, 600, 252}, "235"),
};
// clang-format on
constexpr WindowDesign kDesign{.name = "Form2", .controls = kControls};

} // namespace

int main()
{
    checkTableNames<kDesign>();
}
