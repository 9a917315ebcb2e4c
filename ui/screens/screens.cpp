/*
 * Lists the ten window designs, each defined in its own unit, in one static array built on the
 * first call and returned as a span.
 */
#include "ui/screens/screens.h"

namespace vantrel::ui::screens {

std::span<const WindowDesign* const> programWindows()
{
    static const WindowDesign* const all[] = {
        &kMainScreen,        &kTaildraggerEmpty,   &kTaildraggerLoaded, &kTricycleEmpty,    &kTricycleLoaded,
        &kInformationScreen, &kWeighingHelpScreen, &kLimitationsScreen, &kDisclaimerScreen, &kRangeGuideScreen,
    };
    return all;
}

} // namespace vantrel::ui::screens
