#pragma once

#include <QMarginsF>
#include <QPoint>
#include <QRect>

#include <span>
#include <string_view>
#include <unordered_map>

#include "ui/model/control_names.h"
#include "ui/model/window.h"

namespace vantrel::ui {

// A window's design, its tables' names checked as it compiles.
template <const WindowDesign& Design>
consteval const WindowDesign& checkedDesign()
{
    checkTableNames<Design>();
    return Design;
}

// Stop the program, naming who refers and to what, unless the program has
// the window `windowName` (and, for the second, a control or menu entry of
// that name in it). For the names one window uses of another, which the
// compiler cannot check: called as the using window is bound, or at start.
void requireWindow(const Windows& windows, std::string_view windowName, std::string_view usedBy);
void requireControlOf(const Windows& windows, std::string_view windowName, std::string_view name,
                      std::string_view usedBy);

// The left (or top) edge in twips that centres a window of the given outer
// size on a screen: the difference rounded half to even, then halved
// towards zero, so a window wider than the screen gets a negative edge.
int centredEdge(double screenTwips, double outerTwips);

// The inside area's top-left (whole logical pixels) for a frame whose
// top-left would stand at `frameTopLeft`, moved onto the work area where it
// would stand off it: the title bar is where the user takes hold of a window
// to move it, and a window larger than the screen would have it off.
QPoint insideAreaAt(const QPointF& frameTopLeft, const QMarginsF& frame, const QRect& workArea);

// The inside area's top-left that centres a window with its frame on a
// monitor (centredEdge, in twips), its title bar kept on the work area. All
// in logical pixels, the monitor's and work area's places included.
QPoint centredInside(const QRect& monitor, const QRect& workArea, const QSize& inside, const QMarginsF& frame);

// The life cycle of the program's windows. A window exists as a widget only
// while it is loaded; it is loaded on Show or when a handler reaches for it,
// and its Load centres it.
class Windows {
public:
    explicit Windows(std::span<const WindowDesign* const> designs);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    bool has(std::string_view name) const;
    // The layout of a window the program has, loaded or not; nullptr for any other name.
    const WindowDesign* design(std::string_view name) const;
    Window* find(std::string_view name) const;
    // Loads the window hidden and centred if it is not loaded yet. Gives
    // nullptr for a window the program does not have, or after End.
    Window* load(std::string_view name);
    void show(std::string_view name);
    void unload(std::string_view name);
    void end();
    bool ended() const { return m_ended; }

private:
    void centre(Window& window);

    std::span<const WindowDesign* const> m_designs;
    std::unordered_map<std::string_view, Window*> m_loaded;
    bool m_ended = false;
};

} // namespace vantrel::ui
