#pragma once

#include "addons/effects/common/ValueTexts.h"
#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"

namespace flanger {

// The LFO frequency texts of speed values 0 to 235, in hertz without the unit.
inline constexpr int kSpeedCount = 236;
extern const char* const kSpeedTexts[kSpeedCount];

// The speed text of a ZKit value (clamped to the list) followed by "Hz", and its conversion.
void Speed2Str(float zkit, char* buffer);
extern const HPX_ConvProcTable SpeedConv;

} // namespace flanger
