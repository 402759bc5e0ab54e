#pragma once

#include <cstdint>

// A point of the toolkit's drawing plane; y grows downwards.
struct YPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const YPoint&, const YPoint&) = default;
};

// The origin, where an effect window opens its editor.
inline constexpr YPoint kHPX_Point00{};
