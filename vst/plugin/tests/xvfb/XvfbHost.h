#pragma once

// What the tests of the plug-in's view under Xvfb share: a host's window made with xcb alone, as
// a host makes its plug-in window, a user's pointer and keys through XTest, and where a widget
// is on the X display.
#include "platform/qtoptserver/ForeignWindowFocus.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace plugin_xvfb {

constexpr int kWidth = 1014;
constexpr int kHeight = 679;
constexpr QRgb kHostGrey = 0xFF808080u;
constexpr int kMenuBarHeight = 24;

// A plain mapped window of the host's own connection, mid grey where nothing covers it.
class HostWindow {
public:
    explicit HostWindow(QPoint at = {}) : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t values[] = {kHostGrey & 0xFFFFFFu};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root,
                          static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                          kWidth, kHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, values);
        xcb_map_window(connection_, window_);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~HostWindow() {
        if (window_)
            xcb_destroy_window(connection_, window_);
        xcb_disconnect(connection_);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    std::uint32_t id() const { return window_; }
    xcb_connection_t* connection() const { return connection_; }
    // The host's view of it: the window id as the pointer the view is given.
    void* parent() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(window_)); }

private:
    xcb_connection_t* connection_;
    std::uint32_t window_ = 0;
};

// What a user does at the X server, through XTest on the host's connection: the pointer, its
// first button and keys by their key symbols.
class FakeInput {
public:
    // The key symbols the tests press besides plain characters.
    static constexpr xcb_keysym_t kControl = 0xFFE3; // Control_L
    static constexpr xcb_keysym_t kShift = 0xFFE1;   // Shift_L
    static constexpr xcb_keysym_t kAlt = 0xFFE9;     // Alt_L
    static constexpr xcb_keysym_t kReturn = 0xFF0D;
    static constexpr xcb_keysym_t kDelete = 0xFFFF;

    explicit FakeInput(xcb_connection_t* connection)
        : connection_(connection),
          root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {}

    void moveTo(QPoint onRoot) { send(XCB_MOTION_NOTIFY, 0, onRoot); }
    void click() {
        press();
        release();
    }
    void press() { send(XCB_BUTTON_PRESS, 1); }
    void release() { send(XCB_BUTTON_RELEASE, 1); }
    // Presses the keys in order and lets them go in reverse: {Control_L, z} is Ctrl+Z.
    void keys(std::initializer_list<xcb_keysym_t> symbols) {
        std::vector<std::uint8_t> codes;
        for (xcb_keysym_t symbol : symbols)
            codes.push_back(keycodeOf(symbol));
        for (std::uint8_t code : codes)
            send(XCB_KEY_PRESS, code);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            send(XCB_KEY_RELEASE, *code);
    }

private:
    void send(std::uint8_t type, std::uint8_t detail, QPoint at = {}) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE,
                            static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                            0);
        // A round trip, so that the server has handled the event before the next one.
        ForeignWindowFocus::inputFocus(connection_);
    }
    std::uint8_t keycodeOf(xcb_keysym_t symbol) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
        std::uint8_t code = 0;
        if (reply) {
            const xcb_keysym_t* table = xcb_get_keyboard_mapping_keysyms(reply);
            for (int i = 0; i < count * reply->keysyms_per_keycode && !code; ++i)
                if (table[i] == symbol)
                    code = static_cast<std::uint8_t>(setup->min_keycode +
                                                     i / reply->keysyms_per_keycode);
        }
        std::free(reply);
        EXPECT_NE(code, 0) << "no key gives the symbol " << symbol;
        return code;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

inline xcb_window_t inputFocus(xcb_connection_t* connection) {
    return ForeignWindowFocus::inputFocus(connection);
}

// Where a point of a Qt widget is on the X display, as the server places its window.
inline QPoint onRoot(xcb_connection_t* connection, const QWidget* widget, QPoint local) {
    const QWidget* top = widget->window();
    const QPoint inTop = widget->mapTo(top, local);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(top->winId()), root,
                                  static_cast<std::int16_t>(inTop.x()),
                                  static_cast<std::int16_t>(inTop.y())),
        nullptr);
    const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    std::free(reply);
    return at;
}

// The share of the picture that is not the host window's own grey.
inline double coveredShare(const QImage& shot) {
    if (shot.isNull())
        return 0.0;
    qint64 covered = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            covered += (shot.pixel(x, y) | 0xFF000000u) != kHostGrey ? 1 : 0;
    return double(covered) / (double(shot.width()) * shot.height());
}

} // namespace plugin_xvfb
