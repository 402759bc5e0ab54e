#pragma once

#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"

#include <cstdint>

// The value as the instrument holds it: the ZKit value truncated toward zero to 16 bits.
inline std::int16_t WholeZKitValue(float zkit) {
    return static_cast<std::int16_t>(static_cast<int>(zkit));
}

// The plain value of the effects' 0..127 knobs ("%3d"), and its conversion table (whole ZKit
// units, rounded, so that a step up lands on the next unit as a step down does).
void Value2Str(float zkit, char* buffer);
extern const HPX_ConvProcTable ValueConv;

// An LFO speed text: entry i (clamped to the list) of a list of hertz texts, followed by "Hz".
void SpeedText(const char* const* texts, int count, float zkit, char* buffer);
