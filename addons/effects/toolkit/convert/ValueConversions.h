#pragma once

#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"

// The toolkit's shared conversion procedures. They check nothing: the linear inverses need
// min != max, the logarithmic and speed curves positive bounds and values.

float LinearConvVSTtoZKIT(float v, float min, float max);
float LinearConvZKITtoVST(float z, float min, float max);
// Rounds half away from zero to a 16-bit integer, but truncates at v == 0 so that the bottom of a
// range that is not whole lands on the integer inside it.
float ShortConvVSTtoZKIT(float v, float min, float max);
float ShortConvZKITtoVST(float z, float min, float max);
float LogConvVSTtoZKIT(float v, float min, float max);
float LogConvZKITtoVST(float z, float min, float max);
// 0.1 at 0, 1 at 0.5, 10 at 1; the bounds are ignored.
float ToSpeedConvVSTtoZKIT(float v, float min, float max);
float ToSpeedConvZKITtoVST(float z, float min, float max);
float ToBiSpeedConvVSTtoZKIT(float v, float min, float max);
float ToBiSpeedConvZKITtoVST(float z, float min, float max);
float ToSStoneSpeedConvVSTtoZKIT(float v, float min, float max);
float ToSStoneSpeedConvZKITtoVST(float z, float min, float max);

// Text procedures: each writes at most kConvTextLength characters, terminator included.
void Float2Str10_3(float x, char* buffer);
void Float2Str10_2(float x, char* buffer);
void Float2Str6_2(float x, char* buffer);
void Float2Str5_2(float x, char* buffer);
void Float2Str5_1(float x, char* buffer);
void Float2StrShort(float x, char* buffer);
void Float2StrShort3_0(float x, char* buffer);
void Float2StrShort2_(float x, char* buffer);
void Float2Str5_2_x10(float x, char* buffer);
void Float2Str5_2_Bix10(float x, char* buffer);
void Float2Str10_3_x10(float x, char* buffer);
void Float2Str10_3_Bix10(float x, char* buffer);
// The bottom of a volume range, exactly -54, reads "[]" (silence).
void Float2Str10_3_Vol(float x, char* buffer);
