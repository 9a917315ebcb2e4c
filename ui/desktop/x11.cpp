/*
 * Thin helpers over the XCB connection that Qt's xcb platform holds: finding the root window,
 * interning atoms, querying extensions, reading 32-bit window properties, detecting an EWMH window
 * manager and sending it client messages. Each helper first asks connection() and, off the xcb
 * platform, gives an empty result: NONE, 0, an empty list, or no message sent. Every XCB reply is
 * freed through owned() on every return path.
 */
#include "ui/desktop/x11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace vantrel::ui::x11 {

namespace {

// XCB replies are allocated with malloc and belong to the caller, so they go back through
// std::free; a null reply stays null.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

} // namespace

xcb_connection_t* connection()
{
    // The offscreen platform offers the same interface, with no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow()
{
    xcb_connection_t* x = connection();
    return x ? xcb_setup_roots_iterator(xcb_get_setup(x)).data->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t atom(const char* name)
{
    // std::less<> lets find take the C string without building a std::string; a name whose
    // interning failed is kept as XCB_ATOM_NONE and not asked again.
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    xcb_connection_t* x = connection();
    if (!x)
        return XCB_ATOM_NONE;
    const auto reply =
        owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    known.emplace(name, atom);
    return atom;
}

std::uint8_t extensionOpcode(const char* name)
{
    xcb_connection_t* x = connection();
    if (!x)
        return 0;
    const auto reply =
        owned(xcb_query_extension_reply(x, xcb_query_extension(x, std::uint16_t(std::strlen(name)), name), nullptr));
    // 0 stands both for an absent extension and for no connection.
    return reply && reply->present ? reply->major_opcode : 0;
}

std::vector<std::uint32_t> property32(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_connection_t* x = connection();
    if (!x)
        return {};
    xcb_generic_error_t* error = nullptr;
    // The length is counted in 4-byte units, so at most 4096 bytes are read; the error itself is
    // dropped, and failure shows as an empty list.
    const auto reply = owned(xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1024), &error));
    std::free(error);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so 8 bytes give 2 items.
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<std::vector<std::uint32_t>> windowManagerSupport()
{
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const auto fromRoot = property32(rootWindow(), check, XCB_ATOM_WINDOW);
    // The window named on the root must name itself; a window left behind by a manager that has
    // exited fails this check.
    if (fromRoot.size() != 1 || property32(fromRoot[0], check, XCB_ATOM_WINDOW) != fromRoot)
        return std::nullopt;
    return property32(rootWindow(), atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
}

void tellWindowManager(xcb_window_t window, xcb_atom_t type, const std::array<std::uint32_t, 5>& data)
{
    xcb_connection_t* x = connection();
    if (!x)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (std::size_t i = 0; i < data.size(); ++i)
        message.data.data32[i] = data[i];
    // A window manager takes such requests only when they are sent to the root with these masks;
    // the flush sends the message at once.
    xcb_send_event(x, 0, rootWindow(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);
}

} // namespace vantrel::ui::x11
