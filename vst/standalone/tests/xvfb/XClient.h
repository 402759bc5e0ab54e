#pragma once

#include <QImage>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// What a test sees of a program's windows on the X display, and what it does to them as a
// window manager would on a user's behalf: move a window, ask it to close.
class XClient {
public:
    // The display DISPLAY names.
    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return connection_ != nullptr; }

    // A mapped top-level window of that title other than `except`, waiting for one to be mapped
    // until the deadline (a program's dialog may bear its main window's title).
    std::optional<xcb_window_t> waitForWindow(const std::string& title,
                                              std::chrono::milliseconds timeout,
                                              xcb_window_t except = XCB_NONE);
    // The window's title as a window manager reads it: _NET_WM_NAME, else WM_NAME.
    std::string title(xcb_window_t window);
    // Whether a window of that id is still mapped.
    bool isMapped(xcb_window_t window);

    // Sleeps until the display says something (a window mapped, renamed...) or the timeout.
    void waitForEvents(std::chrono::milliseconds timeout);

    struct Geometry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Position on the screen and size.
    Geometry geometry(xcb_window_t window);

    // The minimum and maximum sizes of WM_NORMAL_HINTS, when it gives them.
    struct SizeLimits {
        std::optional<std::pair<int, int>> minimum;
        std::optional<std::pair<int, int>> maximum;
    };
    SizeLimits sizeLimits(xcb_window_t window);

    // The functions a window offers through the Motif hints, when it restricts them.
    std::optional<std::uint32_t> motifFunctions(xcb_window_t window);

    // The mapped windows inside a window, at any depth, with that title.
    std::vector<xcb_window_t> descendants(xcb_window_t window, const std::string& title);

    // What the window shows on the screen, children included (null when it cannot be read).
    QImage picture(xcb_window_t window);

    void move(xcb_window_t window, int x, int y);
    // The window manager's WM_DELETE_WINDOW: what the close button of a title bar sends.
    void requestClose(xcb_window_t window);

    // Gives the window the keyboard focus, as a window manager does when a user clicks it.
    void focus(xcb_window_t window);
    // Presses and releases the key of that keysym on the server's keyboard (the XTest
    // extension), so the key reaches the window with the focus as a user's would; false when the
    // server has no such extension or no key for the keysym.
    bool pressKey(xcb_keysym_t keysym);
    // Holds the keys down in their order and lets them go in the other, as a user presses a
    // shortcut with its modifiers first (Alt_L, f); false as pressKey.
    bool pressKeys(std::initializer_list<xcb_keysym_t> chord);
    // Moves the pointer to (x, y) of the window and clicks the left button there (XTest);
    // false when the server has no such extension or the window is gone.
    bool click(xcb_window_t window, int x, int y);

private:
    xcb_atom_t atom(const char* name);
    std::optional<xcb_window_t> findMapped(const std::string& title, xcb_window_t except);
    static bool titled(const std::string& shown, const std::string& wanted);
    std::optional<xcb_keycode_t> keycode(xcb_keysym_t keysym);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
