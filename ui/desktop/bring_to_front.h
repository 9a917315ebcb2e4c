#pragma once

class QWidget;

namespace vantrel::ui {

// Window managers that prevent focus stealing (mutter, kwin) activate a
// window only for a request made no earlier than the user's last action.
// Some actions that lead the program to show a window reach the window
// manager and not the program: the close box, and the close key (Alt+F4),
// which the window manager handles itself and passes on as a close request.
// Qt asks for activation with the time of the last event it saw, older than
// that action, and mutter refuses: the way back that such a close starts
// would leave the main screen minimised, asking for attention.
//
// So the program keeps the X server's time of the user's latest action on
// it: a key or button in one of its windows, or a close request the window
// manager passes on with the time of the click or key that made it
// (ICCCM's WM_DELETE_WINDOW carries it). Starts keeping it, on X11 only.
void followUserActions();

// Brings a window back if minimised, raises it and activates it: as Qt
// does, and on X11 also asking the window manager (_NET_ACTIVE_WINDOW, as an
// application) with the time of the user's latest action, which it also
// gives the window as its user time (_NET_WM_USER_TIME): the window manager
// sees the request answer that action.
void bringToFront(QWidget& window);

} // namespace vantrel::ui
