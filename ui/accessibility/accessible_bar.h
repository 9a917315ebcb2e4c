#pragma once

// A scroll bar as assistive technology is told of it: named by the words
// beside it, as every control is, and read with the value its value label
// shows, which is the value the calculations read.

class QAccessibleInterface;

namespace vantrel::ui {

class ScrollBar;

namespace accessibility {

QAccessibleInterface* barInterface(ScrollBar* bar);

} // namespace accessibility
} // namespace vantrel::ui
