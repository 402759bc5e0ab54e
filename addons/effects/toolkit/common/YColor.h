#pragma once

#include <cstdint>

struct YColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const YColor&, const YColor&) = default;
};

// The colour that a canvas or bitmap in transparent mode leaves out.
inline constexpr YColor kHPX_TransparentColor{255, 0, 255};
