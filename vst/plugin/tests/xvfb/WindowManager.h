#pragma once

// A real window manager on the test's X display: Debian's openbox, started and stopped by the
// test, so that transient parents, stacking and the focus a click gives are as a desktop has them.
#include "testsupport/ChildProcess.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace plugin_xvfb {

inline constexpr const char* kOpenbox = "/usr/bin/openbox";

// An atom of the display, made if missing.
inline xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

// The first window id in a property of the window; nothing without one.
inline std::optional<xcb_window_t> windowProperty(xcb_connection_t* connection, xcb_window_t window,
                                                  xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    std::optional<xcb_window_t> value;
    if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

// Openbox takes the windows that are mapped when it starts; a window mapped while it starts may
// wait unmanaged until some other event wakes it, so a test makes its windows first.
class WindowManager {
public:
    WindowManager() {
        x_ = xcb_connect(nullptr, nullptr);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        // What the window manager says of the screen it says on the root's properties.
        watch(root_);
    }
    ~WindowManager() {
        openbox_.reset();
        xcb_disconnect(x_);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Wakes the waits below on the window's property changes too.
    void watch(xcb_window_t window) {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x_);
    }
    // Starts openbox, with its own settings folder so that nothing of the machine's user
    // changes it; true once it manages the screen, which it says by naming its check window on
    // the root, as EWMH has window managers do.
    bool start() {
        openbox_.emplace(
            std::vector<std::string>{kOpenbox, "--sm-disable"},
            krqx::testsupport::ChildProcess::Environment{{"XDG_CONFIG_HOME", "/nonexistent"}},
            krqx::testsupport::ChildProcess::Output::Discard);
        const xcb_atom_t check = atomNamed(x_, "_NET_SUPPORTING_WM_CHECK");
        return untilSaid([&] { return windowProperty(x_, root_, check).has_value(); });
    }
    // Whether the window manager manages the window: it has put WM_STATE on it.
    bool manages(xcb_window_t window) const {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(x_,
                                   xcb_get_property(x_, 0, window, atomNamed(x_, "WM_STATE"),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                                   nullptr);
        const bool managed = reply && reply->type != XCB_ATOM_NONE;
        std::free(reply);
        return managed;
    }
    // Waits on the property changes of the root and the watched windows until ready holds;
    // false when the deadline passes first or the window manager has gone.
    bool untilSaid(const std::function<bool()>& ready,
                   std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!ready()) {
            // A change that came while ready() asked is looked at before waiting for another.
            bool changed = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
                if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY)
                    ++changes_[reinterpret_cast<xcb_property_notify_event_t*>(event)->atom];
                std::free(event);
                changed = true;
            }
            if (changed)
                continue;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !openbox_ || !openbox_->running())
                return false;
            pollfd wait{xcb_get_file_descriptor(x_), POLLIN, 0};
            ::poll(&wait, 1, static_cast<int>(left.count()));
        }
        return true;
    }
    // How often a property of the root or a watched window has been set, as the waits saw.
    int changes(const char* property) const {
        const auto found = changes_.find(atomNamed(x_, property));
        return found == changes_.end() ? 0 : found->second;
    }
    // The window the window manager made active.
    std::optional<xcb_window_t> active() const {
        return windowProperty(x_, root_, atomNamed(x_, "_NET_ACTIVE_WINDOW"));
    }

private:
    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = 0;
    std::optional<krqx::testsupport::ChildProcess> openbox_;
    std::map<xcb_atom_t, int> changes_;
};

} // namespace plugin_xvfb
