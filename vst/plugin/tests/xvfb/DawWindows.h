#pragma once

// A DAW's windows as a desktop shows them, made with xcb alone on the DAW's own connection: its
// main window, and a plug-in window, a top-level that the window manager manages, transient for
// the main window as a DAW makes its plug-in windows, holding the child window the plug-in's view
// is attached to. That view tells the window embedded in it of the plug-in window's focus as an
// XEmbed socket does (Ardour's view is a GTK socket): XEMBED_FOCUS_IN when the plug-in window
// gains the keyboard, XEMBED_FOCUS_OUT when it loses it, by GDK's rules, which count a keyboard
// grab as a focus change. Like GDK, the DAW handles one event of its connection a dispatch.
// Like a GDK top-level, the plug-in window takes part in the window manager's WM_TAKE_FOCUS and
// keeps a focus window of its own, an input-only child: when the window manager activates the
// plug-in window, the DAW moves the X focus into that child, whatever of its window had it, as
// Ardour does after the editor has taken the focus with a click.
#include "vst/plugin/tests/xvfb/XvfbHost.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace plugin_xvfb {

class DawWindows {
public:
    DawWindows() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        main_ = make(screen_->root, kMainAt, 800, 600, "DAW");
        plugin_ = make(screen_->root, kPluginWindowAt, kWidth, kHeight, "Plug-in window");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, plugin_, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &main_);
        view_ = make(plugin_, {}, kWidth, kHeight, nullptr);
        const std::uint32_t focusChanges = XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(connection_, plugin_, XCB_CW_EVENT_MASK, &focusChanges);
        takeFocus_ = atom("WM_TAKE_FOCUS");
        protocols_ = atom("WM_PROTOCOLS");
        const xcb_atom_t protocols[] = {atom("WM_DELETE_WINDOW"), takeFocus_};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, plugin_, protocols_, XCB_ATOM_ATOM,
                            32, 2, protocols);
        // ICCCM's WM_HINTS with the input field set: the window manager gives the focus and says
        // so (the "locally active" model GDK's windows follow).
        constexpr std::uint32_t kInputHint = 1;
        const std::uint32_t hints[9] = {kInputHint, 1};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, plugin_, XCB_ATOM_WM_HINTS,
                            XCB_ATOM_WM_HINTS, 32, 9, hints);
        focusChild_ = xcb_generate_id(connection_);
        const std::uint32_t keys = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, focusChild_, plugin_, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &keys);
        xcb_map_window(connection_, focusChild_);
        xcb_map_window(connection_, view_);
        xcb_map_window(connection_, main_);
        xcb_map_window(connection_, plugin_);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~DawWindows() {
        if (main_) {
            xcb_destroy_window(connection_, plugin_);
            xcb_destroy_window(connection_, main_);
        }
        xcb_disconnect(connection_);
    }
    DawWindows(const DawWindows&) = delete;
    DawWindows& operator=(const DawWindows&) = delete;

    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t main() const { return main_; }
    xcb_window_t pluginWindow() const { return plugin_; }
    xcb_window_t view() const { return view_; }
    // The DAW's own child of the plug-in window that it gives the X focus.
    xcb_window_t focusChild() const { return focusChild_; }
    // The view as the pointer the plug-in's view is given.
    void* viewParent() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(view_)); }

    // Handles the next event that waits on the DAW's connection; false when none waits.
    bool dispatchOne() {
        xcb_generic_event_t* event = xcb_poll_for_event(connection_);
        if (!event)
            return false;
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT)
            focusChanged(*reinterpret_cast<const xcb_focus_in_event_t*>(event),
                         type == XCB_FOCUS_IN);
        if (type == XCB_CLIENT_MESSAGE)
            clientMessage(*reinterpret_cast<const xcb_client_message_event_t*>(event));
        std::free(event);
        return true;
    }
    // The XEmbed messages the view has sent.
    int xembedSent() const { return xembedSent_; }
    // How often the DAW has moved the X focus into its own child.
    int focusMoves() const { return focusMoves_; }

    // The musician closes the plug-in window and opens it again: the window manager lets it go
    // and takes it anew; the view and what is attached to it stay inside.
    void closePluginWindow() {
        xcb_unmap_window(connection_, plugin_);
        xcb_flush(connection_);
    }
    void openPluginWindow() {
        xcb_map_window(connection_, plugin_);
        xcb_flush(connection_);
    }

private:
    // A top-level when it has a name, at the place given: the window manager keeps a place the
    // program asks for (ICCCM's WM_NORMAL_HINTS with PPosition), so the two never overlap.
    xcb_window_t make(xcb_window_t parent, QPoint at, std::uint16_t width, std::uint16_t height,
                      const char* name) {
        const xcb_window_t window = xcb_generate_id(connection_);
        const std::uint32_t values[] = {kHostGrey & 0xFFFFFFu};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, parent,
                          static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                          width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                          XCB_CW_BACK_PIXEL, values);
        if (!name)
            return window;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(std::strlen(name)),
                            name);
        constexpr std::uint32_t kProgramPosition = 4;
        std::uint32_t hints[18] = {kProgramPosition, static_cast<std::uint32_t>(at.x()),
                                   static_cast<std::uint32_t>(at.y()), width, height};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        return window;
    }

    // GDK's rule for a top-level's focus: it changes as the X focus moves in from or out to a
    // window that is not inside it, a keyboard grab included; a move inside it changes nothing.
    void focusChanged(const xcb_focus_in_event_t& event, bool in) {
        if (event.event != plugin_ || event.mode == XCB_NOTIFY_MODE_WHILE_GRABBED)
            return;
        switch (event.detail) {
        case XCB_NOTIFY_DETAIL_ANCESTOR:
        case XCB_NOTIFY_DETAIL_VIRTUAL:
        case XCB_NOTIFY_DETAIL_NONLINEAR:
        case XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL:
            break;
        default:
            return;
        }
        if (in == focused_)
            return;
        focused_ = in;
        constexpr std::uint32_t kFocusIn = 4;
        constexpr std::uint32_t kFocusOut = 5;
        sendXEmbed(in ? kFocusIn : kFocusOut);
    }
    // GDK's answer to WM_TAKE_FOCUS: the focus goes to the top-level's focus window. The time is
    // the server's own, so that the move comes after whatever the editor did with the click.
    void clientMessage(const xcb_client_message_event_t& event) {
        if (event.window != plugin_ || event.type != protocols_ || event.format != 32 ||
            event.data.data32[0] != takeFocus_)
            return;
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, focusChild_, XCB_CURRENT_TIME);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        ++focusMoves_;
    }
    void sendXEmbed(std::uint32_t message) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, view_), nullptr);
        const xcb_window_t embedded = tree && xcb_query_tree_children_length(tree) > 0
                                          ? xcb_query_tree_children(tree)[0]
                                          : XCB_NONE;
        std::free(tree);
        if (embedded == XCB_NONE)
            return;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = embedded;
        event.type = xembedAtom();
        event.data.data32[0] = XCB_CURRENT_TIME;
        event.data.data32[1] = message;
        xcb_send_event(connection_, 0, embedded, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
        ++xembedSent_;
    }
    xcb_atom_t xembedAtom() { return atom("_XEMBED"); }
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    static constexpr QPoint kMainAt{0, 0};
    static constexpr QPoint kPluginWindowAt{880, 0};

    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
    xcb_window_t main_ = 0;
    xcb_window_t plugin_ = 0;
    xcb_window_t view_ = 0;
    xcb_window_t focusChild_ = 0;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t takeFocus_ = XCB_ATOM_NONE;
    bool focused_ = false;
    int xembedSent_ = 0;
    int focusMoves_ = 0;
};

} // namespace plugin_xvfb
