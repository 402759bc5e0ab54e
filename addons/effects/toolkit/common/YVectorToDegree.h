#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YPoint.h"

// Angles of the pointer around a control's centre, in whole degrees: 0 points straight down and
// angles grow clockwise on screen (90 left, 180 up, 270 right). Converted angles are measured
// from the middle of the gap of the control's arc, so that an arc's ends compare as numbers.
class YVectorToDegree {
public:
    // Direction bits: the dials turn clockwise (4); 8 measures converted angles the other way.
    static constexpr std::int64_t kDirectionClockwise = 4;
    static constexpr std::int64_t kDirectionCounterClockwise = 8;

    virtual ~YVectorToDegree() = default;

    virtual void SetDirection(std::int64_t flags) { direction_ = flags; }
    virtual std::int64_t GetDirection() const { return direction_; }
    virtual void SetOrigin(const YPoint& origin) { origin_ = origin; }
    virtual void GetOrigin(YPoint& origin) const { origin = origin_; }
    virtual void SetMinMaxDegree(std::int64_t min, std::int64_t max) {
        minDegree_ = min;
        maxDegree_ = max;
    }
    virtual std::int64_t GetMinDegree() const { return minDegree_; }
    virtual std::int64_t GetMaxDegree() const { return maxDegree_; }
    virtual std::int64_t GetBaseDegree() const;
    // The raw angle of point around the origin.
    virtual std::int64_t GetDegree(const YPoint& point) const;
    virtual std::int64_t ConvertDegree(std::int64_t raw) const;
    virtual std::int64_t RestoreDegree(std::int64_t converted) const;
    virtual std::int64_t GetMinDegree_Convert() const { return ConvertDegree(GetMinDegree()); }
    virtual std::int64_t GetMaxDegree_Convert() const { return ConvertDegree(GetMaxDegree()); }
    virtual std::int64_t GetDegree_Convert(const YPoint& point) const {
        return ConvertDegree(GetDegree(point));
    }

    // d brought into 0..359.
    static std::int64_t ConvertRange_0_P360(std::int64_t d);
    // d brought into -180..179.
    static std::int64_t ConvertRange_M180_P180(std::int64_t d);

private:
    std::int64_t minDegree_ = 45;
    std::int64_t maxDegree_ = 315;
    std::int64_t direction_ = kDirectionClockwise;
    YPoint origin_;
};
