#include "ui/desktop/frame_extents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/desktop/x11.h"

namespace vantrel::ui {

namespace {

// The frame the window manager has put round a window, in device pixels.
std::optional<QMargins> extentsOf(xcb_window_t window)
{
    const auto found = x11::property32(window, x11::atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (found.size() != 4) // left, right, top, bottom
        return std::nullopt;
    return QMargins(int(found[0]), int(found[2]), int(found[1]), int(found[3]));
}

// Asks the window manager for the frame it will put round a window not yet
// mapped. It answers by setting the frame's property on the window; being
// another process, it is waited for, briefly. One that once failed to answer
// is not asked again, as each question would wait for it.
std::optional<QMargins> askFrame(xcb_window_t window, const std::vector<std::uint32_t>& supported)
{
    static bool gaveUp = false;
    const xcb_atom_t request = x11::atom("_NET_REQUEST_FRAME_EXTENTS");
    if (gaveUp || std::ranges::find(supported, request) == supported.end())
        return std::nullopt;
    x11::tellWindowManager(window, request, {});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    for (;;) {
        if (const auto found = extentsOf(window))
            return found;
        if (std::chrono::steady_clock::now() >= deadline) {
            gaveUp = true;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void apply(QWidget& window, const PlaceByFrame& place, const QMarginsF& frame)
{
    window.setGeometry(QRect(place(frame), window.size()));
}

void applyExtents(QWidget& window, const PlaceByFrame& place, const QMargins& extents)
{
    apply(window, place, QMarginsF(extents) / window.devicePixelRatioF());
}

// Watches the program's windows being framed: remembers each kind's frame,
// and places again a window whose frame was not known beforehand. The
// window manager sets the frame's property before it maps the window, so
// the window is placed again on its MapNotify, before its first Expose and
// so before it is painted.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    static FrameWatch& instance()
    {
        static FrameWatch watch;
        return watch;
    }

    std::optional<QMargins> remembered(Qt::WindowType kind) const
    {
        const auto same = std::ranges::find(m_seen, kind, &Seen::kind);
        if (same != m_seen.end())
            return same->extents;
        // Another kind's frame is a closer guess than none.
        return m_seen.empty() ? std::nullopt : std::optional(m_seen.back().extents);
    }

    void expect(QWidget& window, PlaceByFrame place, const QMargins& used)
    {
        const auto id = xcb_window_t(window.winId());
        m_expected.insert_or_assign(id, Expected{&window, std::move(place), used});
        QObject::connect(&window, &QObject::destroyed, qApp, [this, id] { m_expected.erase(id); });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (m_expected.empty() || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (const auto found = m_expected.find(map->window); found != m_expected.end()) {
                found->second.mapped = true;
                framed(found);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            // For a window manager that frames a window after mapping it.
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const auto found = m_expected.find(change->window);
            if (found != m_expected.end() && found->second.mapped && change->atom == x11::atom("_NET_FRAME_EXTENTS"))
                framed(found);
            break;
        }
        default: break;
        }
        return false; // Qt goes on with every event as usual
    }

private:
    struct Expected {
        QPointer<QWidget> window;
        PlaceByFrame place;
        QMargins used;
        bool mapped = false;
    };
    struct Seen {
        Qt::WindowType kind;
        QMargins extents;
    };

    FrameWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

    void framed(std::unordered_map<xcb_window_t, Expected>::iterator found)
    {
        const std::optional<QMargins> extents = extentsOf(found->first);
        if (!extents)
            return;
        Expected expected = std::move(found->second);
        m_expected.erase(found);
        if (!expected.window)
            return;
        remember(expected.window->windowType(), *extents);
        if (*extents != expected.used)
            applyExtents(*expected.window, expected.place, *extents);
    }

    void remember(Qt::WindowType kind, const QMargins& extents)
    {
        const auto same = std::ranges::find(m_seen, kind, &Seen::kind);
        if (same != m_seen.end())
            m_seen.erase(same);
        m_seen.push_back({kind, extents});
    }

    std::unordered_map<xcb_window_t, Expected> m_expected;
    std::vector<Seen> m_seen; // the latest last
};

} // namespace

void placeByFrame(QWidget& window, PlaceByFrame place)
{
    // The native window exists from here on, so the window manager will
    // place it by its inside area.
    const auto id = xcb_window_t(window.winId());
    if (!x11::connection()) {
        apply(window, place, QMarginsF(window.windowHandle()->frameMargins()));
        return;
    }
    const auto supported = x11::windowManagerSupport();
    if (!supported) { // no window manager, no frame
        apply(window, place, QMarginsF());
        return;
    }
    FrameWatch& watch = FrameWatch::instance();
    std::optional<QMargins> extents = askFrame(id, *supported);
    // mutter 48 (whose frames come from a client of its own) answers that
    // the window will have no frame, then frames it all the same: the frame
    // this kind of window was last given is the better guess. Either way the
    // window is placed again on its map if the guess was wrong.
    if (!extents || extents->isNull()) {
        if (const auto seen = watch.remembered(window.windowType()))
            extents = seen;
    }
    const QMargins used = extents.value_or(QMargins());
    applyExtents(window, place, used);
    watch.expect(window, std::move(place), used);
}

QMarginsF frameAround(const QWidget& window)
{
    if (x11::connection()) {
        if (const auto extents = extentsOf(xcb_window_t(window.winId())))
            return QMarginsF(*extents) / window.devicePixelRatioF();
    }
    const QWindow* handle = window.windowHandle();
    return handle ? QMarginsF(handle->frameMargins()) : QMarginsF();
}

} // namespace vantrel::ui
