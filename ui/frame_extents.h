#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

namespace vantrel::ui {

// The frame an X11 window manager will put around a top-level window that is
// not mapped yet, in device pixels, asked for the way window managers offer
// (_NET_REQUEST_FRAME_EXTENTS): a window can then be centred with its frame
// before it is first shown. Creates the native window if needed. Gives
// nothing off X11, without a running window manager that offers the request,
// or when no answer comes within `patience`; a window manager that once
// failed to answer is not asked again, as each question waits for it.
std::optional<QMargins> requestFrameExtents(QWidget& window, std::chrono::milliseconds patience);

} // namespace vantrel::ui
