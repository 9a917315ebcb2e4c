#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

std::span<const ScreenDefinition> programScreens()
{
    static const ScreenDefinition all[] = {
        kMainScreen,        kTaildraggerEmpty,   kTaildraggerLoaded, kTricycleEmpty,    kTricycleLoaded,
        kInformationScreen, kWeighingHelpScreen, kLimitationsScreen, kDisclaimerScreen, kRangeGuideScreen,
    };
    return all;
}

} // namespace vantrel::ui::screens
