#pragma once

#include <span>

#include "ui/model/windows.h"
#include "ui/screens/window_names.h"

namespace vantrel::ui::screens {

// Each window of the program, defined in its own unit.
extern const WindowDesign& kMainScreen;         // Form1
extern const WindowDesign& kTaildraggerEmpty;   // Form2
extern const WindowDesign& kTaildraggerLoaded;  // Form4
extern const WindowDesign& kTricycleEmpty;      // Form5
extern const WindowDesign& kTricycleLoaded;     // Form6
extern const WindowDesign& kInformationScreen;  // Form3
extern const WindowDesign& kWeighingHelpScreen; // Form7
extern const WindowDesign& kLimitationsScreen;  // Form10
extern const WindowDesign& kDisclaimerScreen;   // Form11
extern const WindowDesign& kRangeGuideScreen;   // Form9

// The designs of the windows the program has; Windows loads them by name.
std::span<const WindowDesign* const> programWindows();

} // namespace vantrel::ui::screens
