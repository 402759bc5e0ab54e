#pragma once

#include <algorithm>
#include <cstdint>

// Items of an itemized value: item i owns the band [i × r, (i + 1) × r) of the normalized range,
// r being the resolution, and is stored as the centre of its band.

// A resolution of 0 means steps of a hundredth.
inline float EffectiveResolution(float r) {
    return r == 0.0f ? 0.01f : r;
}

// The last item a normalized value can reach.
inline std::int64_t LastItem(float r) {
    return static_cast<std::int64_t>(1.0f / r + 0.5f - 1.0f);
}

// The item of a normalized value, clamped to 0 .. LastItem (a NaN reads as item 0).
inline std::int64_t ItemOfNormalized(float v, float r) {
    const float k = v / r;
    if (!(k > 0.0f)) {
        return 0;
    }
    const std::int64_t last = LastItem(r);
    return k >= static_cast<float>(last) ? last : static_cast<std::int64_t>(k);
}

// The centre of an item's band, clamped to 0..1.
inline float ItemBandCentre(std::int64_t item, float r) {
    return std::clamp((static_cast<float>(item) + 0.5f) * r, 0.0f, 1.0f);
}
