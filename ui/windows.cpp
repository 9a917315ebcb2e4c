#include "ui/windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "ui/frame_extents.h"
#include "ui/printing.h"
#include "ui/ways_back.h"

namespace vantrel::ui {

int centredEdge(double screenTwips, double outerTwips)
{
    const long difference = std::lrint(screenTwips - outerTwips); // half to even
    return int(difference / 2);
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
    requireWindow(windows, windowName, usedBy);
    const WindowDesign* design = windows.design(windowName);
    if (!name_check::has(design->controls, design->menu, name))
        qFatal("%s refers to \"%s\" of %s, which %s does not have", bytes(usedBy).constData(), bytes(name).constData(),
               bytes(windowName).constData(), bytes(windowName).constData());
}

Windows::Windows(std::span<const ScreenDefinition> screens) : m_screens(screens)
{}

Windows::~Windows()
{
    for (auto& [name, window] : m_loaded)
        delete window;
}

const ScreenDefinition* Windows::definition(std::string_view name) const
{
    for (const ScreenDefinition& screen : m_screens) {
        if (screen.design->name == name)
            return &screen;
    }
    return nullptr;
}

bool Windows::has(std::string_view name) const
{
    return definition(name) != nullptr;
}

const WindowDesign* Windows::design(std::string_view name) const
{
    const ScreenDefinition* screen = definition(name);
    return screen ? screen->design : nullptr;
}

Window* Windows::find(std::string_view name) const
{
    const auto found = m_loaded.find(name);
    return found == m_loaded.end() ? nullptr : found->second;
}

Window* Windows::load(std::string_view name)
{
    if (Window* loaded = find(name))
        return loaded;
    const ScreenDefinition* screen = definition(name);
    if (!screen || m_ended)
        return nullptr;
    auto* window = new Window(*screen->design);
    m_loaded[screen->design->name] = window;
    for (const MenuEntry& entry : screen->design->menu) {
        if (entry.role == MenuRole::Print)
            window->onClick(entry.name, [window] { printWindow(*window); });
    }
    bindWaysBack(*window, *this);
    screen->bind(*window, *this);
    centre(*window);
    return window;
}

void Windows::show(std::string_view name)
{
    Window* window = load(name);
    if (!window)
        return;
    // show() and raise() leave a minimised window minimised: the user would
    // press a button and see nothing come.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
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
    while (!m_loaded.empty())
        unload(m_loaded.begin()->first);
    QCoreApplication::quit();
}

QMargins Windows::framedWindowMargins() const
{
    // A frame's size is known once the window manager has framed a window;
    // all of the program's windows wear the same frame.
    for (const auto& [name, window] : m_loaded) {
        if (window->isVisible()) {
            const QRect outer = window->frameGeometry();
            const QRect inner = window->geometry();
            return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
        }
    }
    return {};
}

QMarginsF Windows::frameOf(Window& window)
{
    // Asked before the window is mapped, so that it is first shown where it
    // belongs.
    if (const std::optional<QMargins> extents = requestFrameExtents(window, std::chrono::milliseconds(200)))
        return QMarginsF(*extents) / window.devicePixelRatioF();
    if (const QMargins framed = framedWindowMargins(); !framed.isNull())
        return QMarginsF(framed);
    return QMarginsF(window.windowHandle()->frameMargins());
}

void Windows::centre(Window& window)
{
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    // The native window exists from here on, so the window manager places
    // it by its inside area (static gravity): the frame's place is worked
    // out here and the inside area put within it.
    window.winId();
    const QMarginsF frame = frameOf(window);
    const double outerWidth = (window.width() + frame.left() + frame.right()) * kTwipsPerPixel;
    const double outerHeight = (window.height() + frame.top() + frame.bottom()) * kTwipsPerPixel;
    const int left = centredEdge(area.width() * kTwipsPerPixel, outerWidth);
    const int top = centredEdge(area.height() * kTwipsPerPixel, outerHeight);
    const QPointF inside(area.x() + std::round(left / kTwipsPerPixel) + frame.left(),
                         area.y() + std::round(top / kTwipsPerPixel) + frame.top());
    window.setGeometry(QRect(inside.toPoint(), window.size()));
}

} // namespace vantrel::ui
