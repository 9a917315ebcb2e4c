#pragma once

class QPrinter;

namespace vantrel::ui {

class Window;

// What became of a print job.
enum class PrintResult { Printed, WouldNotStart, FailedAtTheEnd };

// Draws the window's inside area as it looks now (typed text, scrolled
// text boxes, results) on one page of the printer, as drawing rather than a
// picture: text stays text and lines stay lines at the printer's
// resolution. On paper it has its size on the screen, unless that is wider
// or taller than the page.
PrintResult printInside(const Window& window, QPrinter& printer);

// Prints the window on the given printer, or on the default printer with no
// dialog. Without a printer, or when the printer will not start or fails to
// finish the job, a message box says so and nothing else changes.
void printWindow(const Window& window, QPrinter& printer);
void printWindow(const Window& window);

} // namespace vantrel::ui
