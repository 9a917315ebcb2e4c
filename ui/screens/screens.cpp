#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

std::span<const ScreenDefinition> programScreens()
{
    static const ScreenDefinition all[] = {
        kMainScreen,
    };
    return all;
}

} // namespace vantrel::ui::screens
