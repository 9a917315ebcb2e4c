#pragma once

// A result, told where the user is as it comes: a screen reader user who
// presses a Calculate button hears the figure with its unit, and hears it
// again on coming back to the button.

#include <string_view>

namespace vantrel::ui {

class Window;

namespace accessibility {

// Tells the result a label has just been given, with its unit: it becomes
// the description of the button that fills the label, which has the
// keyboard after a press, and is said at once. Other labels are left alone.
void tellResult(Window& window, std::string_view labelName);

} // namespace accessibility
} // namespace vantrel::ui
