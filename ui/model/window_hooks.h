#pragma once

// What the program adds to every window from the layers above the window
// model, which the model never includes: set once as the program starts
// (app/program.h), before the first window is built. A hook left empty
// does nothing.

#include <string_view>

namespace vantrel::ui {

class Window;
class Windows;

struct WindowHooks {
    // Before a window builds its controls: the program's accessible
    // interfaces put before Qt's own.
    void (*beforeBuilding)() = nullptr;
    // Once a window's controls are built, before its tab order gives one
    // the focus: their accessible names and descriptions.
    void (*controlsBuilt)(Window& window) = nullptr;
    // After a handler has given a label its text: a result told where the user is.
    void (*labelSet)(Window& window, std::string_view labelName) = nullptr;
    // As a window is loaded, before its screen's own handlers: its Print
    // entries and its ways back.
    void (*loaded)(Window& window, Windows& windows) = nullptr;
};

void setWindowHooks(const WindowHooks& hooks);
const WindowHooks& windowHooks();

} // namespace vantrel::ui
