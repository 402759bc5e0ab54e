#pragma once

#include "addons/effects/common/ValueTexts.h"
#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"

// The wahs' value-to-text procedures (ZKit value, buffer of kConvTextLength characters). They
// serve only parameters without an instrument binding: a bound parameter shows the
// instrument's own text.
void Reso2Str(float zkit, char* buffer);
void OverDrive2Str(float zkit, char* buffer);
void Output2Str(float zkit, char* buffer);
void Attack2Str(float zkit, char* buffer);
void Speed2Str(float zkit, char* buffer);

// The LFO frequency texts of speed values 0 to 254, in hertz without the unit.
inline constexpr int kWahSpeedCount = 255;
extern const char* const Table24[kWahSpeedCount];

// The wah parameters' conversion tables: their text and a linear ZKit range.
extern const HPX_ConvProcTable ResoConv;
extern const HPX_ConvProcTable OverDriveConv;
extern const HPX_ConvProcTable OutputConv;
extern const HPX_ConvProcTable AttackConv;
extern const HPX_ConvProcTable SpeedConv;
