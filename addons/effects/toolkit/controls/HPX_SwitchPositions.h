#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/common/YRect.h"

// The positions of a switch control, from its resolution: the last index k, at least 1 so a
// switch always has two positions.
inline std::int64_t HPX_LastSwitchPosition(float resolution) {
    const float inverse = 1.0f / resolution;
    const auto k = std::min(std::max<std::int64_t>(0, static_cast<std::int64_t>(inverse)),
                            static_cast<std::int64_t>(inverse + 0.5f - 1.0f));
    return std::max<std::int64_t>(k, 1);
}

inline std::int64_t HPX_SwitchPositionOf(float value, float resolution) {
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(value / resolution), 0,
                                    HPX_LastSwitchPosition(resolution));
}

// The value a switch broadcasts for a position: the centre of its band.
inline float HPX_SwitchPositionCentre(std::int64_t position, float resolution) {
    return std::clamp((static_cast<float>(position) + 0.5f) * resolution, 0.0f, 1.0f);
}

// An area beside a switch that selects a position when clicked; the rectangle is in the
// control's own coordinates.
struct HPX_SwitchClickInfo {
    std::int64_t value = 0;
    YRect rect;
};
using HPX_RotarySwitch_ClickInfo = HPX_SwitchClickInfo;
using HPX_SlideSwitch_ClickInfo = HPX_SwitchClickInfo;

// A switch's click areas, searched in the order they were added.
class HPX_SwitchClickRects {
public:
    // A value of -1 stands for the number of areas so far.
    void add(const YRect& rect, std::int64_t value) {
        infos_.push_back({value == -1 ? static_cast<std::int64_t>(infos_.size()) : value, rect});
    }
    // Each area selects its index in the array; nothing for a null array or no count.
    void addAll(const YRect* rects, std::int64_t count) {
        for (std::int64_t i = 0; rects != nullptr && i < count; ++i) {
            add(rects[i], i);
        }
    }
    void clear() { infos_.clear(); }
    // The position the area under a point of the control's own coordinates selects, or -1.
    std::int64_t valueAt(const YPoint& local) const {
        for (const auto& info : infos_) {
            if (info.rect.contains(local)) {
                return info.value;
            }
        }
        return -1;
    }

private:
    std::vector<HPX_SwitchClickInfo> infos_;
};
