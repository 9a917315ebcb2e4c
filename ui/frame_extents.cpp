#include "ui/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace vantrel::ui {

namespace {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

struct Atoms {
    xcb_atom_t check = XCB_ATOM_NONE;     // _NET_SUPPORTING_WM_CHECK
    xcb_atom_t supported = XCB_ATOM_NONE; // _NET_SUPPORTED
    xcb_atom_t request = XCB_ATOM_NONE;   // _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t extents = XCB_ATOM_NONE;   // _NET_FRAME_EXTENTS
};

// Asked for all at once: one round trip to the X server, not four.
Atoms internAtoms(xcb_connection_t* connection)
{
    const char* names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                           "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const auto reply = owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3]};
}

// A property of 32-bit items; empty when it is missing, of another type, or
// when the window is gone.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply =
        owned(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), &error));
    std::free(error);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto reply = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A window manager that runs now (its check window still points at itself;
// a dead one leaves its properties behind on the root) and lists the request.
bool windowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms)
{
    const auto fromRoot = property32(connection, root, atoms.check, XCB_ATOM_WINDOW);
    if (fromRoot.size() != 1)
        return false;
    const auto fromItself = property32(connection, fromRoot[0], atoms.check, XCB_ATOM_WINDOW);
    if (fromItself != fromRoot)
        return false;
    const auto supported = property32(connection, root, atoms.supported, XCB_ATOM_ATOM);
    return std::ranges::find(supported, atoms.request) != supported.end();
}

} // namespace

std::optional<QMargins> requestFrameExtents(QWidget& window, std::chrono::milliseconds patience)
{
    // The offscreen platform offers the same interface, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    static bool gaveUp = false;
    if (gaveUp || !connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    const Atoms atoms = internAtoms(connection);
    if (root == XCB_WINDOW_NONE || !windowManagerAnswers(connection, root, atoms))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms.request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The window manager answers by setting a property on the window; it is
    // another process, so the answer is awaited, briefly.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto found = property32(connection, id, atoms.extents, XCB_ATOM_CARDINAL);
        if (found.size() == 4) // left, right, top, bottom
            return QMargins(int(found[0]), int(found[2]), int(found[1]), int(found[3]));
        if (std::chrono::steady_clock::now() >= deadline) {
            gaveUp = true;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace vantrel::ui
