// The keyboard and pointer half of XClient, apart so that a program that only watches windows needs
// no XTest library.
#include "vst/standalone/tests/xvfb/XClient.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> own(T* reply) {
    return Reply<T>(reply, &std::free);
}

} // namespace

void XClient::focus(xcb_window_t window) {
    // If the window later stops being viewable, the focus reverts to the pointer root.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

std::optional<xcb_keycode_t> XClient::keycode(xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Both ends are inclusive: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto reply = own(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
    // The zero test also protects the division below.
    if (!reply || reply->keysyms_per_keycode == 0)
        return std::nullopt;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(reply.get());
    // The table is flat, with keysyms_per_keycode entries for each key. With 7 per key and a
    // lowest keycode of 8, index 23 gives 8 + 23 / 7 = 11. A match in a shifted column returns the
    // plain key, so a needed Shift has to be in the caller's chord.
    for (int i = 0; i < length; ++i)
        if (keysyms[i] == keysym)
            return static_cast<xcb_keycode_t>(setup->min_keycode + i / reply->keysyms_per_keycode);
    return std::nullopt;
}

bool XClient::pressKey(xcb_keysym_t keysym) {
    return pressKeys({keysym});
}

bool XClient::pressKeys(std::initializer_list<xcb_keysym_t> chord) {
    // xcb caches this reply and keeps ownership, so it must not be wrapped in own() or freed.
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection_, &xcb_test_id);
    if (!extension || !extension->present)
        return false;
    std::vector<xcb_keycode_t> codes;
    // Every keysym is resolved before the first press, so an unknown one returns false without
    // leaving a key held down.
    for (const xcb_keysym_t keysym : chord) {
        const auto code = keycode(keysym);
        if (!code)
            return false;
        codes.push_back(*code);
    }
    for (const xcb_keycode_t code : codes)
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Alt_L, f goes down in that order and comes up as f, Alt_L.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    xcb_flush(connection_);
    return true;
}

bool XClient::click(xcb_window_t window, int x, int y) {
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection_, &xcb_test_id);
    if (!extension || !extension->present)
        return false;
    // The fake motion below takes root coordinates, so the point is translated first. A window
    // that is gone gives no reply.
    auto onRoot = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, x, y), nullptr));
    if (!onRoot)
        return false;
    // Detail 0 makes the motion absolute. It must precede the button events, which act wherever
    // the pointer is.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, onRoot->dst_x,
                        onRoot->dst_y, 0);
    for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE})
        xcb_test_fake_input(connection_, type, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    xcb_flush(connection_);
    return true;
}
