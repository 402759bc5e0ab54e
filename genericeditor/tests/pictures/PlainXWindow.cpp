// A plain X window of another process, as a host's native view: made with xcb alone, 1014 by
// 679 pixels, mid grey, mapped. Prints its id in decimal and waits until its standard input
// closes.
//
// Usage: genericeditor_plain_x_window
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {0x808080u};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1014, 679, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    // A round trip: the window exists once the id is printed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("%u\n", window);
    std::fflush(stdout);
    char byte;
    while (read(0, &byte, 1) > 0) {
    }
    xcb_disconnect(connection);
    return 0;
}
