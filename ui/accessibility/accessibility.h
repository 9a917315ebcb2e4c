#pragma once

// What assistive technology (a screen reader, through AT-SPI on Linux) is
// given of the windows: each window a frame named by its title without the
// blanks that push it towards the middle of the title bar, followed by what
// it is for where the title does not say it; its controls in reading order,
// top to bottom and left to right, whatever order the tables stack them in;
// labels by their words; each bar's value as its value label shows it
// (accessible_bar.h); text boxes without the blanks and tabs that lay them
// out (accessible_text_box.h); the photograph by what it shows; and nothing
// of the drawings' lines and shapes, nor the words that already name a bar
// or a marker. Results are told as they come (told_results.h).

#include <vector>

class QWidget;

namespace vantrel::ui {

class Window;

namespace accessibility {

// Puts the program's accessible interfaces before Qt's own. Needs a
// QApplication; calling it again does nothing.
void install();

// The controls of the window's inside area that are read, in reading order:
// lines of controls from the top, each line from the left. A control joins
// the line above while its middle stands above the lowest bottom edge there,
// so that a tall picture at the left reads before the column beside it. A
// unit label follows the value it gives the unit of.
std::vector<QWidget*> readingOrder(const Window& window);

} // namespace accessibility
} // namespace vantrel::ui
