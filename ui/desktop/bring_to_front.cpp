#include "ui/desktop/bring_to_front.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstring>

#include "ui/desktop/x11.h"

namespace vantrel::ui {

namespace {

class UserActions : public QAbstractNativeEventFilter {
public:
    static UserActions& instance()
    {
        static UserActions actions;
        return actions;
    }

    xcb_timestamp_t latest() const { return m_latest; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
            // The same layout up to the time for the four.
            saw(reinterpret_cast<const xcb_key_press_event_t*>(event)->time);
            break;
        case XCB_GE_GENERIC: {
            // Qt takes the mouse (and touch) through the X Input extension.
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension == m_input && isPressOrRelease(generic->event_type)) {
                xcb_timestamp_t time;
                std::memcpy(&time, reinterpret_cast<const char*>(event) + kInputEventTime, sizeof time);
                saw(time);
            }
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (request->format == 32 && request->type == x11::atom("WM_PROTOCOLS")
                && request->data.data32[0] == x11::atom("WM_DELETE_WINDOW"))
                saw(request->data.data32[1]);
            break;
        }
        default: break;
        }
        return false; // Qt goes on with every event as usual
    }

private:
    // Of the X Input extension's device events (XI 2): where the time
    // stands, after the type and the device, and the events of a user's press.
    static constexpr std::size_t kInputEventTime = 12;
    static bool isPressOrRelease(std::uint16_t type)
    {
        enum : std::uint16_t { KeyPress = 2, KeyRelease, ButtonPress, ButtonRelease, TouchBegin = 18, TouchEnd = 20 };
        return (type >= KeyPress && type <= ButtonRelease) || type == TouchBegin || type == TouchEnd;
    }

    UserActions() : m_input(x11::extensionOpcode("XInputExtension"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void saw(xcb_timestamp_t time)
    {
        // A close request sent with no time (CurrentTime) tells nothing.
        if (time != XCB_CURRENT_TIME && (m_latest == XCB_CURRENT_TIME || x11::later(time, m_latest)))
            m_latest = time;
    }

    std::uint8_t m_input; // the X Input extension's opcode, 0 without it
    xcb_timestamp_t m_latest = XCB_CURRENT_TIME;
};

} // namespace

void followUserActions()
{
    if (x11::connection())
        UserActions::instance();
}

void bringToFront(QWidget& window)
{
    // raise() and activateWindow() leave a minimised window minimised: the
    // user would press a button and see nothing come. A minimised window is
    // not raised: its activation restores it in front, while a raise that
    // reaches mutter 48 before the restore stacks the window under mutter's
    // cover for minimised ones, where it shows but takes no click.
    const bool minimised = window.isMinimized();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (!minimised)
        window.raise();
    xcb_connection_t* x = x11::connection();
    const xcb_timestamp_t time = x ? UserActions::instance().latest() : xcb_timestamp_t(XCB_CURRENT_TIME);
    if (time != XCB_CURRENT_TIME) {
        const auto id = xcb_window_t(window.winId());
        // Qt keeps the user time on a window of its own that the window
        // names; it only ever moves forward.
        const xcb_atom_t userTime = x11::atom("_NET_WM_USER_TIME");
        const auto named = x11::property32(id, x11::atom("_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW);
        const xcb_window_t timeWindow = named.size() == 1 ? named[0] : id;
        const auto known = x11::property32(timeWindow, userTime, XCB_ATOM_CARDINAL);
        if (known.size() != 1 || x11::later(time, known[0]))
            xcb_change_property(x, XCB_PROP_MODE_REPLACE, timeWindow, userTime, XCB_ATOM_CARDINAL, 32, 1, &time);
        const QWindow* active = QGuiApplication::focusWindow();
        constexpr std::uint32_t fromApplication = 1;
        x11::tellWindowManager(id, x11::atom("_NET_ACTIVE_WINDOW"),
                               {fromApplication, time, active ? std::uint32_t(active->winId()) : 0u, 0, 0});
    }
    // Qt's own request follows: it keeps Qt's idea of the active window
    // right, and serves where the program knows no time.
    window.activateWindow();
}

} // namespace vantrel::ui
