#pragma once

#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"

// The reverbs' value-to-text procedures (ZKit value, buffer of kConvTextLength characters); they
// serve only parameters without an instrument binding.
namespace reverb {

enum class Kind { Room, Hall };

// The reverb-time texts of indexes 0..69, four characters right-aligned, in seconds.
inline constexpr int kReverbTimeCount = 70;
extern const char* const kRoomReverbTimes[kReverbTimeCount];
extern const char* const kHallReverbTimes[kReverbTimeCount];
// The filter frequency texts of indexes 0..60, five characters right-aligned.
inline constexpr int kFrequencyCount = 61;
extern const char* const kFrequencies[kFrequencyCount];

void RoomReverbTime2Str(float zkit, char* buffer);
void HallReverbTime2Str(float zkit, char* buffer);
void Value2Str(float zkit, char* buffer);
void InitialDelay2Str(float zkit, char* buffer);
void Filter2Str(float zkit, char* buffer);
void Ratio2Str(float zkit, char* buffer);

extern const HPX_ConvProcTable RoomReverbTimeConv;
extern const HPX_ConvProcTable HallReverbTimeConv;
extern const HPX_ConvProcTable ValueConv;
extern const HPX_ConvProcTable InitialDelayConv;
extern const HPX_ConvProcTable FilterConv;
extern const HPX_ConvProcTable RatioConv;

extern const char* const SelSw[];

} // namespace reverb
