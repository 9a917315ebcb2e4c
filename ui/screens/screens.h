#pragma once

#include <span>

#include "ui/model/windows.h"
#include "ui/screens/window_names.h"

namespace vantrel::ui::screens {

// Each window of the program, defined in its own unit.
extern const ScreenDefinition kMainScreen;         // Form1
extern const ScreenDefinition kTaildraggerEmpty;   // Form2
extern const ScreenDefinition kTaildraggerLoaded;  // Form4
extern const ScreenDefinition kTricycleEmpty;      // Form5
extern const ScreenDefinition kTricycleLoaded;     // Form6
extern const ScreenDefinition kInformationScreen;  // Form3
extern const ScreenDefinition kWeighingHelpScreen; // Form7
extern const ScreenDefinition kLimitationsScreen;  // Form10
extern const ScreenDefinition kDisclaimerScreen;   // Form11
extern const ScreenDefinition kRangeGuideScreen;   // Form9

// The windows the program has; Windows loads them by name.
std::span<const ScreenDefinition> programScreens();

} // namespace vantrel::ui::screens
