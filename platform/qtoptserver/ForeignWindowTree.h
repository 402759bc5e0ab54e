#pragma once

#include <cstdint>
#include <vector>

struct xcb_connection_t;

// Where a host's native view sits among the X display's windows. A window manager honours a
// transient parent only when it names a top-level it manages, and it puts frames of its own
// between such a top-level and the root, so neither the view nor the window below the root will
// do: the managed top-level is the one carrying WM_STATE, the mark a window manager puts on each
// client window it manages.
class ForeignWindowTree {
public:
    // The window and its parents up to the one below the root, in that order; empty when the
    // window is gone.
    static std::vector<std::uint32_t> ancestors(xcb_connection_t* connection, std::uint32_t window);
    // Of those, the first that a window manager manages; without a window manager (or before it
    // has taken the window), the one below the root. 0 when the window is gone.
    static std::uint32_t topLevel(xcb_connection_t* connection, std::uint32_t window);
};
