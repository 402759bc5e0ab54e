#pragma once

// A parameter's three conversions: ZKit value to display text, normalized value to ZKit value and
// back. Any entry may be null, in which case the storage passes the value through unchanged (or
// writes no text).

// Writes the text of a ZKit value into a buffer of kConvTextLength characters.
using HPX_TextConvProc = void (*)(float zkit, char* buffer);
// (normalized value, ZKit minimum, ZKit maximum) to the ZKit value.
using HPX_NormalizedToZKitProc = float (*)(float normalized, float zkitMin, float zkitMax);
// (ZKit value, ZKit minimum, ZKit maximum) to the normalized value.
using HPX_ZKitToNormalizedProc = float (*)(float zkit, float zkitMin, float zkitMax);

// Every text procedure may write this many characters, terminator included; callers pass a
// buffer of this size.
inline constexpr int kConvTextLength = 256;

struct HPX_ConvProcTable {
    HPX_TextConvProc text = nullptr;
    HPX_NormalizedToZKitProc normalizedToZKit = nullptr;
    HPX_ZKitToNormalizedProc zkitToNormalized = nullptr;
};
