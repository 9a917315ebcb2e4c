#pragma once

namespace vantrel::ui {

class Window;
class Windows;

// Connects the window's exit commands and its close box, as the one table
// of ways back to the main screen gives them.
void bindWaysBack(Window& window, Windows& windows);

// Stops the program, naming window and control, if the table of ways back
// names a window the program does not have or a command its window lacks.
// The program checks it as it starts.
void checkWaysBack(const Windows& windows);

// Re-arms the main screen: its hidden marker is selected, which clears the
// marker that led away and brings the main screen to the front.
void reArmMainScreen(Windows& windows);

} // namespace vantrel::ui
