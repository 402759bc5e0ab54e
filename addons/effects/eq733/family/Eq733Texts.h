#pragma once

#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"

namespace eq733 {

// The band frequencies 0 to 136: the R40 preferred numbers from 16 Hz to 40 kHz, five
// characters each, without the unit.
inline constexpr int kFreqCount = 137;
extern const char* const Eq733FreqTable[kFreqCount];
// The Q items 0 to 60: 0.5 × 2^(i/12) in "%5.2f"; null-terminated.
inline constexpr int kQCount = 61;
extern const char* const Eq733QTable[kQCount + 1];

// Gains in tenths of a decibel about 180; the frequency text of a ZKit value (clamped to the
// list) followed by "Hz"; and their conversion tables.
void Gain2Str(float zkit, char* buffer);
void Freq2Str(float zkit, char* buffer);
extern const HPX_ConvProcTable Eq733GainConv;
extern const HPX_ConvProcTable Eq733FreqConv;

} // namespace eq733
