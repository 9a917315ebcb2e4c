#pragma once

#include <span>

#include "ui/windows.h"

namespace vantrel::ui::screens {

// Each window of the program, defined in its own unit.
extern const ScreenDefinition kMainScreen; // Form1

// The windows the program has; Windows loads them by name.
std::span<const ScreenDefinition> programScreens();

} // namespace vantrel::ui::screens
