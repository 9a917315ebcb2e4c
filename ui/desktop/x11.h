#pragma once

// The few X11 requests the program makes of a window manager itself, for
// what Qt offers no call: the frame a window will get, and activation with
// the time of the user's action. Qt holds the connection; these only use it.

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel::ui::x11 {

// Qt's connection to the X server, or nullptr when the program runs on
// another platform (offscreen, Wayland).
xcb_connection_t* connection();

xcb_window_t rootWindow();

// The atom of a name, asked of the X server once and then remembered.
xcb_atom_t atom(const char* name);

// The major opcode of an X extension, which its events carry; 0 when the
// X server lacks it.
std::uint8_t extensionOpcode(const char* name);

// A property of 32-bit items; empty when it is missing, of another type, or
// when the window is gone.
std::vector<std::uint32_t> property32(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

// A running window manager that follows the desktop conventions (EWMH): the
// window it names on the root still names itself (a window manager that
// has gone leaves its properties behind). Gives its _NET_SUPPORTED list.
std::optional<std::vector<std::uint32_t>> windowManagerSupport();

// A message about `window` to the window manager, as the desktop
// conventions send requests: to the root window, for the window manager to
// act on. Flushed at once.
void tellWindowManager(xcb_window_t window, xcb_atom_t type, const std::array<std::uint32_t, 5>& data);

// Whether X server time `a` comes after `b`; the 32-bit millisecond count
// wraps after 49 days.
inline bool later(xcb_timestamp_t a, xcb_timestamp_t b)
{
    return std::int32_t(a - b) > 0;
}

} // namespace vantrel::ui::x11
