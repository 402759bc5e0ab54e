#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YPoint.h"

// A rectangle whose right and bottom edges lie outside it.
struct YRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(const YPoint& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    YRect offsetBy(std::int64_t dx, std::int64_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    friend bool operator==(const YRect&, const YRect&) = default;
};

// The toolkit's empty rectangle: an update with it redraws by the panes' flags alone.
inline constexpr YRect kHPX_Rect0000{};
