#pragma once

#include <QMarginsF>
#include <QPoint>

#include <functional>

class QWidget;

namespace vantrel::ui {

// Gives the inside area's top-left (logical pixels) that puts a window's
// frame where it belongs, for a frame of the given margins (logical pixels).
using PlaceByFrame = std::function<QPoint(const QMarginsF& frame)>;

// Places a top-level window that is not shown yet by its frame, so that it
// first appears where it belongs. On X11 the window manager frames a window
// only once it is shown, and places it by its inside area (the window asks
// for static gravity, its native window existing before it is placed), so
// the frame is needed beforehand:
// - asked of the window manager (_NET_REQUEST_FRAME_EXTENTS), where it
//   offers that and answers within 200 ms (openbox, mutter);
// - else the frame it last put round one of the program's windows of the
//   same kind (kwin answers no such question);
// - else none.
// Should the frame the window manager then puts round the window differ (the
// first window under kwin), the window is placed again as soon as it is
// framed, before it is first painted. Elsewhere, Qt's own idea of the frame.
void placeByFrame(QWidget& window, PlaceByFrame place);

// The frame round a shown top-level window, in logical pixels: as the X11
// window manager says on the window (Qt reads none under kwin), else as Qt
// knows it.
QMarginsF frameAround(const QWidget& window);

} // namespace vantrel::ui
