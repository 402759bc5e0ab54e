/*
 * Asks the X server about windows, and acts on them, over one xcb connection that lives from
 * constructor to destructor. The queries are synchronous: a request goes out and the call blocks
 * until its reply arrives. waitForWindow alternates between a search through the root's children
 * and a sleep in waitForEvents, which wakes on the events the constructor subscribes to. A window
 * that has vanished shows up as a null reply, which the queries turn into an empty or zero result.
 * waitForWindow copes with a failed connection by itself; the other calls expect connected() to be
 * true.
 */
#include "vst/standalone/tests/xvfb/XClient.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// xcb allocates replies with malloc, so they must go back through free, not delete. A null reply
// makes an empty Reply, which callers test before use.
template <class T> Reply<T> own(T* reply) {
    return Reply<T>(reply, &std::free);
}

// Bits of the first word of WM_NORMAL_HINTS and of _MOTIF_WM_HINTS; each tells whether the
// matching fields further on hold a value.
constexpr std::uint32_t kMinSizeFlag = 1u << 4;
constexpr std::uint32_t kMaxSizeFlag = 1u << 5;
constexpr std::uint32_t kMotifFunctionsFlag = 1u << 0;

} // namespace

XClient::XClient() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, and that object must still be disconnected.
    // connection_ then stays null, which is what connected() reports.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The iterator starts at screen 0, so a DISPLAY ending in ".1" takes one step and the usual
    // screen 0 takes none.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
    // Windows mapped from now on wake waitForWindow.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XClient::~XClient() {
    if (connection_)
        xcb_disconnect(connection_);
}

xcb_atom_t XClient::atom(const char* name) {
    // The 0 (only_if_exists) makes the server create an atom it does not know yet, so
    // XCB_ATOM_NONE comes back only when the request itself fails.
    auto reply = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

std::string XClient::title(xcb_window_t window) {
    for (const xcb_atom_t property : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        // The length counts 32-bit units, so at most 1024 bytes of a title are read.
        auto reply = own(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        // An empty property counts as missing and lets the loop go on to WM_NAME. The value has no
        // terminating zero, hence the explicit length.
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    }
    return {};
}

bool XClient::isMapped(xcb_window_t window) {
    auto attributes = own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    // Viewable is stricter than mapped: the ancestors must be mapped too. The id of a destroyed
    // window gives no reply and so false.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A window titled wanted, or wanted after the name of the document it shows ("Untitled 1 -
// KORAL-RACK QX Editor" is the editor's window).
bool XClient::titled(const std::string& shown, const std::string& wanted) {
    const std::string suffix = " - " + wanted;
    // The strict size test demands at least one character of document name. For wanted "Ed" the
    // suffix is " - Ed" (5 characters): "A - Ed" matches from position 1, while " - Ed" alone does
    // not.
    return shown == wanted ||
           (shown.size() > suffix.size() &&
            shown.compare(shown.size() - suffix.size(), suffix.size(), suffix) == 0);
}

std::optional<xcb_window_t> XClient::findMapped(const std::string& wanted, xcb_window_t except) {
    auto tree = own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // Only direct children of the root are candidates. The tests run from cheap to costly: the id
    // comparison is local, while isMapped and title each wait for the server.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (children[i] != except && isMapped(children[i]) && titled(title(children[i]), wanted))
            return children[i];
    return std::nullopt;
}

std::optional<xcb_window_t> XClient::waitForWindow(const std::string& wanted,
                                                   std::chrono::milliseconds timeout,
                                                   xcb_window_t except) {
    if (!connection_)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // The search comes before the clock is checked, so even a zero timeout makes one full
        // pass.
        if (auto window = findMapped(wanted, except))
            return window;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Less than a whole millisecond counts as expired. This also keeps a negative value from
        // poll, which would take it as a wait without end.
        if (left.count() <= 0)
            return std::nullopt;
        // Any event ends the sleep, whether or not it concerns the wanted window, so the loop
        // searches again with the time that is left.
        waitForEvents(left);
    }
}

void XClient::waitForEvents(std::chrono::milliseconds timeout) {
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    ::poll(&descriptor, 1, static_cast<int>(timeout.count()));
    // The events serve only as a wake-up and are dropped unread. The queue is emptied in one go so
    // that they neither pile up nor wake the next poll at once.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

XClient::Geometry XClient::geometry(xcb_window_t window) {
    Geometry result;
    auto size =
        own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // xcb_get_geometry gives a position relative to the parent, so the window's own origin is
    // translated to root coordinates instead.
    auto place = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (size) {
        result.width = size->width;
        result.height = size->height;
    }
    if (place) {
        result.x = place->dst_x;
        result.y = place->dst_y;
    }
    return result;
}

XClient::SizeLimits XClient::sizeLimits(xcb_window_t window) {
    SizeLimits limits;
    auto reply = own(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, 18),
                               nullptr));
    // The highest word read below is index 8, so nine 32-bit words (36 bytes) must be there.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 9 * 4)
        return limits;
    const auto* hints = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // Word 0 holds the flags, words 5 and 6 the minimum, 7 and 8 the maximum. Flags of 48 (16 +
    // 32) fill both limits, 16 only the minimum.
    if (hints[0] & kMinSizeFlag)
        limits.minimum = std::pair(int(hints[5]), int(hints[6]));
    if (hints[0] & kMaxSizeFlag)
        limits.maximum = std::pair(int(hints[7]), int(hints[8]));
    return limits;
}

std::optional<std::uint32_t> XClient::motifFunctions(xcb_window_t window) {
    const xcb_atom_t motif = atom("_MOTIF_WM_HINTS");
    auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, motif, motif, 0, 5), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 2 * 4)
        return std::nullopt;
    const auto* hints = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // Without this flag the functions word means nothing. A result of 0 is therefore different
    // from nullopt: the hint is present and names no function.
    if (!(hints[0] & kMotifFunctionsFlag))
        return std::nullopt;
    return hints[1];
}

std::vector<xcb_window_t> XClient::descendants(xcb_window_t window, const std::string& wanted) {
    std::vector<xcb_window_t> found;
    auto tree =
        own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = own(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
        // Skipping the child skips its whole subtree, since nothing inside a window that is not
        // viewable can be viewable.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // The title must match exactly here, without the document prefix that waitForWindow
        // accepts.
        if (title(children[i]) == wanted)
            found.push_back(children[i]);
        // Depth first: a match stands before the matches inside it. The window the search starts
        // from is never part of the result.
        const auto deeper = descendants(children[i], wanted);
        found.insert(found.end(), deeper.begin(), deeper.end());
    }
    return found;
}

QImage XClient::picture(xcb_window_t window) {
    const Geometry size = geometry(window);
    auto reply = own(xcb_get_image_reply(connection_,
                                         xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                       window, 0, 0, size.width, size.height, ~0u),
                                         nullptr));
    // A 24-bit display hands out 32-bit pixels in the order QImage::Format_RGB32 keeps.
    if (!reply || reply->depth != 24 ||
        xcb_get_image_data_length(reply.get()) < size.width * size.height * 4)
        return {};
    // QImage only wraps the bytes it is given, and they belong to the reply. copy() gives the
    // image its own pixels before the reply is freed on return.
    return QImage(xcb_get_image_data(reply.get()), size.width, size.height, size.width * 4,
                  QImage::Format_RGB32)
        .copy();
}

void XClient::move(xcb_window_t window, int x, int y) {
    // The values must follow the order of the mask bits, x before y. A negative coordinate keeps
    // its bit pattern through the cast, and the server reads it as signed again.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    // No reply is awaited, so without the flush the request could stay in xcb's output buffer.
    xcb_flush(connection_);
}

void XClient::requestClose(xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window. That program decides whether to close.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}
