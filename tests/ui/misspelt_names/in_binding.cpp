// Must not compile: a binding names "lblOEX", which the window does not have.
#include "ui/model/control_names.h"

using namespace vantrel::ui;

namespace {

// clang-format off
constexpr Control kControls[] = {
    label("lblOEW", {0, 0, 732, 372}, ""),
};
// clang-format on
constexpr WindowNames in{kControls};

} // namespace

int main()
{
    const ControlName result = in("lblOEX");
    return std::string_view(result).size() > 0 ? 0 : 1;
}
