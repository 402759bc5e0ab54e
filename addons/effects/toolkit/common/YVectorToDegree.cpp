/*
 * Turns pointer positions into whole degrees and shifts them so that the gap of a control's arc
 * lies at the wrap-around point. GetBaseDegree derives that point from the limits and direction
 * bits; ConvertDegree and RestoreDegree both use it and undo each other for angles in 0..359.
 */
#include "addons/effects/toolkit/common/YVectorToDegree.h"

#include <cmath>

std::int64_t YVectorToDegree::ConvertRange_0_P360(std::int64_t d) {
    // The remainder keeps the sign of d: -90 stays -90 here and becomes 270 below.
    const std::int64_t r = d % 360;
    return r < 0 ? r + 360 : r;
}

std::int64_t YVectorToDegree::ConvertRange_M180_P180(std::int64_t d) {
    return ConvertRange_0_P360(d + 180) - 180;
}

std::int64_t YVectorToDegree::GetDegree(const YPoint& point) const {
    const double dx = static_cast<float>(point.x - origin_.x);
    const double dy = static_cast<float>(origin_.y - point.y);
    // atan2 counts counterclockwise from the right, hence 270 - a below: straight down is -90,
    // giving 360 and so 0.
    const auto a = static_cast<std::int64_t>(std::atan2(dy, dx) * 360.0 / 6.283185307179586);
    return ConvertRange_0_P360(270 - a);
}

std::int64_t YVectorToDegree::GetBaseDegree() const {
    const std::int64_t mid = (minDegree_ + maxDegree_) / 2;
    // With the default limits 45 and 315, mid is 180 and base 360, which wraps to 0, straight
    // down.
    std::int64_t base = mid + 180;
    if (maxDegree_ < minDegree_ && (direction_ & kDirectionClockwise) != 0) {
        base = mid;
    }
    if ((direction_ & kDirectionCounterClockwise) != 0 && minDegree_ < maxDegree_) {
        base -= 180;
    }
    return ConvertRange_0_P360(base);
}

std::int64_t YVectorToDegree::ConvertDegree(std::int64_t raw) const {
    const std::int64_t base = GetBaseDegree();
    if ((direction_ & kDirectionCounterClockwise) != 0) {
        return ConvertRange_0_P360(base + 360 - raw);
    }
    return ConvertRange_0_P360(raw - base);
}

std::int64_t YVectorToDegree::RestoreDegree(std::int64_t converted) const {
    const std::int64_t base = GetBaseDegree();
    if ((direction_ & kDirectionCounterClockwise) != 0) {
        return ConvertRange_0_P360(base - converted + 360);
    }
    return ConvertRange_0_P360(base + converted);
}
