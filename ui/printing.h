#pragma once

namespace vantrel::ui {

class Window;

// Prints an image of the window's inside area as it looks now, on one page
// of the default printer, with no dialog. Without a printer, or when the
// printer will not start, a message box says so and nothing else changes.
void printWindow(const Window& window);

} // namespace vantrel::ui
