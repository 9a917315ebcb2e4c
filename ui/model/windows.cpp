/*
 * Keeps the program's windows by name: designs are looked up in the span given at construction,
 * and a window is built only when first loaded, then kept in m_loaded until it is unloaded or the
 * program ends. load() runs the program-wide loaded hook before the design's own bind, then
 * centres the window on the monitor of the window whose handler opened it, else the pointer's,
 * else the primary one. unload() hides the window at once but destroys it later, so a window may
 * unload itself from its own handler. The free functions stop the program when a name refers to a
 * window or control the program lacks.
 */
#include "ui/model/windows.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "ui/desktop/bring_to_front.h"
#include "ui/desktop/frame_extents.h"
#include "ui/model/window_hooks.h"

namespace vantrel::ui {

// Half the leftover twips. The difference is rounded to a whole number first, then halved with
// truncation towards zero: screen 28800, outer 9601 gives 19199, then 9599; a window wider than
// the screen gives a negative edge, -5 becoming -2.
int centredEdge(double screenTwips, double outerTwips)
{
    const long difference = std::lrint(screenTwips - outerTwips); // half to even
    return int(difference / 2);
}

// The frame's top-left is pulled into the work area first, then moved by the frame's left and top
// margins to reach the inside area's corner.
QPoint insideAreaAt(const QPointF& frameTopLeft, const QMarginsF& frame, const QRect& workArea)
{
    const QPointF kept(std::max(frameTopLeft.x(), double(workArea.left())),
                       std::max(frameTopLeft.y(), double(workArea.top())));
    const QPoint inside = (kept + QPointF(frame.left(), frame.top())).toPoint();
    // At a fractional scale the frame is a fraction of a logical pixel:
    // rounded, the inside area could bring it a device pixel off.
    return {std::max(inside.x(), int(std::ceil(workArea.left() + frame.left()))),
            std::max(inside.y(), int(std::ceil(workArea.top() + frame.top())))};
}

// Centring is done in twips on the outer size, frame included, then converted back to logical
// pixels relative to the monitor's origin and kept within the work area.
QPoint centredInside(const QRect& monitor, const QRect& workArea, const QSize& inside, const QMarginsF& frame)
{
    const double outerWidth = (inside.width() + frame.left() + frame.right()) * kTwipsPerPixel;
    const double outerHeight = (inside.height() + frame.top() + frame.bottom()) * kTwipsPerPixel;
    const int left = centredEdge(monitor.width() * kTwipsPerPixel, outerWidth);
    const int top = centredEdge(monitor.height() * kTwipsPerPixel, outerHeight);
    const QPointF centred(monitor.x() + std::round(left / kTwipsPerPixel),
                          monitor.y() + std::round(top / kTwipsPerPixel));
    return insideAreaAt(centred, frame, workArea);
}

namespace {

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

void requireWindow(const Windows& windows, std::string_view windowName, std::string_view usedBy)
{
    if (!windows.has(windowName))
        qFatal("%s refers to the window %s, which the program does not have", bytes(usedBy).constData(),
               bytes(windowName).constData());
}

void requireControlOf(const Windows& windows, std::string_view windowName, std::string_view name,
                      std::string_view usedBy)
{
    // Checked first, so design below is never null.
    requireWindow(windows, windowName, usedBy);
    const WindowDesign* design = windows.design(windowName);
    if (!name_check::has(design->controls, design->menu, name))
        qFatal("%s refers to \"%s\" of %s, which %s does not have", bytes(usedBy).constData(), bytes(name).constData(),
               bytes(windowName).constData(), bytes(windowName).constData());
}

Windows::Windows(std::span<const WindowDesign* const> designs) : m_designs(designs)
{
    followUserActions();
}

Windows::~Windows()
{
    // Windows still loaded at destruction are deleted at once, not deferred as in unload().
    for (auto& [name, window] : m_loaded)
        delete window;
}

bool Windows::has(std::string_view name) const
{
    return design(name) != nullptr;
}

const WindowDesign* Windows::design(std::string_view name) const
{
    const auto found = std::ranges::find(m_designs, name, &WindowDesign::name);
    return found == m_designs.end() ? nullptr : *found;
}

Window* Windows::find(std::string_view name) const
{
    const auto found = m_loaded.find(name);
    return found == m_loaded.end() ? nullptr : found->second;
}

Window* Windows::load(std::string_view name)
{
    // A second load of a loaded window returns it unchanged, so hooks and bind run once per load.
    if (Window* loaded = find(name))
        return loaded;
    const WindowDesign* design = this->design(name);
    // After end(), nothing loads, even from a handler still running.
    if (!design || m_ended)
        return nullptr;
    auto* window = new Window(*design);
    // Keyed by the design's own name, whose storage outlives the caller's text. Registered before
    // the hooks and bind run, so they can find the window by name.
    m_loaded[design->name] = window;
    if (const auto loaded = windowHooks().loaded)
        loaded(*window, *this);
    if (design->bind)
        design->bind(*window, *this);
    centre(*window);
    return window;
}

void Windows::show(std::string_view name)
{
    Window* window = load(name);
    if (!window)
        return;
    window->show();
    bringToFront(*window);
}

void Windows::unload(std::string_view name)
{
    const auto found = m_loaded.find(name);
    if (found == m_loaded.end())
        return;
    Window* window = found->second;
    m_loaded.erase(found);
    window->hide();
    // The window may be unloading itself from one of its own handlers, so
    // it is destroyed once that handler has returned; until then it no
    // longer answers to its name.
    window->setObjectName(QString());
    window->deleteLater();
}

void Windows::end()
{
    m_ended = true;
    // Each unload() erases its entry, so the loop ends.
    while (!m_loaded.empty())
        unload(m_loaded.begin()->first);
    QCoreApplication::quit();
}

void Windows::centre(Window& window)
{
    // Opened by a handler, the window opens on the monitor of the window
    // whose handler opens it, where the user is working; at start-up on the
    // monitor with the pointer.
    const Window* opener = Window::handlerWindow();
    // screenAt() gives nullptr for a point on no monitor, hence the fallbacks.
    QScreen* monitor = opener ? QGuiApplication::screenAt(opener->geometry().center()) : nullptr;
    if (!monitor)
        monitor = QGuiApplication::screenAt(QCursor::pos());
    if (!monitor)
        monitor = QGuiApplication::primaryScreen();
    const QRect area = monitor->geometry();
    const QRect workArea = monitor->availableGeometry();
    const QSize inside = window.size();
    // The position depends on the frame's margins, which placeByFrame supplies to this function.
    placeByFrame(window, [area, workArea, inside](const QMarginsF& frame) {
        return centredInside(area, workArea, inside, frame);
    });
}

} // namespace vantrel::ui
