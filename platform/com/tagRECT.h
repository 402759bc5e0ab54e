#pragma once

#include <cstdint>

// A rectangle in pixels, right and bottom exclusive: the editor window's place as the host's
// view, the property page and the plug-in bridge pass it.
struct tagRECT {
    std::int32_t left, top, right, bottom;
};
