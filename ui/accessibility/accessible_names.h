#pragma once

// The words a screen reader says for a window's controls: most markers and
// bars show none of their own, so the label beside them names them; a
// button says its caption; a result is described by the button that fills
// it and its unit.

#include <QString>

namespace vantrel::ui {

class Window;

namespace accessibility {

// Names and describes the window's controls as its table says; a hook the
// program gives the window model (window_hooks.h), called once the controls
// are built.
void nameControls(Window& window);

// What the window is for, in words, where its title does not say it (its
// heading's words, or the words given for it); empty elsewhere.
QString purposeOf(const Window& window);

} // namespace accessibility
} // namespace vantrel::ui
