/*
 * Turns a parameter's ZKit value into its display text, by table lookup for times and frequencies
 * and by arithmetic for the rest. The ConvProcTable objects at the end pair each text procedure
 * with the same two number conversions, and the parameter rows point at those objects. The
 * procedures keep no state and write only into the caller's buffer, cutting the text at
 * kConvTextLength with its terminator included.
 */
#include "addons/effects/reverb/family/ReverbTexts.h"

#include "addons/effects/toolkit/convert/ValueConversions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace reverb {

// Index n reads (n + 3) / 10 seconds up to 7.0 at index 67; the last two entries jump to 8.0 and
// 10.0.
const char* const kRoomReverbTimes[kReverbTimeCount] = {
    " 0.3", " 0.4", " 0.5", " 0.6", " 0.7", " 0.8", " 0.9", " 1.0", " 1.1", " 1.2", " 1.3", " 1.4",
    " 1.5", " 1.6", " 1.7", " 1.8", " 1.9", " 2.0", " 2.1", " 2.2", " 2.3", " 2.4", " 2.5", " 2.6",
    " 2.7", " 2.8", " 2.9", " 3.0", " 3.1", " 3.2", " 3.3", " 3.4", " 3.5", " 3.6", " 3.7", " 3.8",
    " 3.9", " 4.0", " 4.1", " 4.2", " 4.3", " 4.4", " 4.5", " 4.6", " 4.7", " 4.8", " 4.9", " 5.0",
    " 5.1", " 5.2", " 5.3", " 5.4", " 5.5", " 5.6", " 5.7", " 5.8", " 5.9", " 6.0", " 6.1", " 6.2",
    " 6.3", " 6.4", " 6.5", " 6.6", " 6.7", " 6.8", " 6.9", " 7.0", " 8.0", "10.0"};
const char* const kHallReverbTimes[kReverbTimeCount] = {
    " 0.3", " 0.4", " 0.5", " 0.6", " 0.7", " 0.8", " 0.9", " 1.0", " 1.1", " 1.2", " 1.3", " 1.4",
    " 1.5", " 1.6", " 1.7", " 1.8", " 1.9", " 2.0", " 2.1", " 2.2", " 2.3", " 2.4", " 2.5", " 2.6",
    " 2.7", " 2.8", " 2.9", " 3.0", " 3.1", " 3.2", " 3.3", " 3.4", " 3.5", " 3.6", " 3.7", " 3.8",
    " 3.9", " 4.0", " 4.1", " 4.2", " 4.3", " 4.4", " 4.5", " 4.6", " 4.7", " 4.8", " 4.9", " 5.0",
    " 5.5", " 6.0", " 6.5", " 7.0", " 7.5", " 8.0", " 8.5", " 9.0", " 9.5", "10.0", "10.5", "11.0",
    "11.5", "12.0", "12.5", "13.0", "13.5", "14.0", "15.0", "16.0", "17.0", "18.0"};
// Both filters share this table over different ranges. The k belongs to the entry because
// Filter2Str appends only the unit.
const char* const kFrequencies[kFrequencyCount] = {
    "   20", "   22", "   25", "   28", "   32", "   36", "   40", "   45", "   50",
    "   56", "   63", "   70", "   80", "   90", "  100", "  110", "  125", "  140",
    "  160", "  180", "  200", "  225", "  250", "  280", "  315", "  355", "  400",
    "  450", "  500", "  560", "  630", "  700", "  800", "  900", " 1.0k", " 1.1k",
    " 1.2k", " 1.4k", " 1.6k", " 1.8k", " 2.0k", " 2.2k", " 2.5k", " 2.8k", " 3.2k",
    " 3.6k", " 4.0k", " 4.5k", " 5.0k", " 5.6k", " 6.3k", " 7.0k", " 8.0k", " 9.0k",
    "10.0k", "11.0k", "12.0k", "14.0k", "16.0k", "18.0k", "20.0k"};

namespace {

// The ZKit value as the instrument's 16-bit integer, cut toward zero, within low..high.
int indexOf(float zkit, int low, int high) {
    // The cast comes before the clamp, so the value must already fit 16 bits. 3.9 gives 3, and 75
    // with a high of 69 gives 69.
    return std::clamp<int>(static_cast<std::int16_t>(zkit), low, high);
}

void writeTime(const char* const* texts, float zkit, char* buffer) {
    // The entry's own padding keeps the width constant: room index 2 gives " 0.5s" and index 69
    // gives "10.0s".
    std::snprintf(buffer, kConvTextLength, "%ss", texts[indexOf(zkit, 0, kReverbTimeCount - 1)]);
}

} // namespace

void RoomReverbTime2Str(float zkit, char* buffer) {
    writeTime(kRoomReverbTimes, zkit, buffer);
}

void HallReverbTime2Str(float zkit, char* buffer) {
    writeTime(kHallReverbTimes, zkit, buffer);
}

void Value2Str(float zkit, char* buffer) {
    // There is no clamp here, as no table is indexed; 5 becomes " 5", in line with a two-digit 10.
    std::snprintf(buffer, kConvTextLength, "%2d", static_cast<std::int16_t>(zkit));
}

void InitialDelay2Str(float zkit, char* buffer) {
    const int i = indexOf(zkit, 0, 127);
    // Spreads 0..127 evenly over 0.1 to 200.0 ms. Index 10 gives 0.1 + 1999 / 127 = 15.84, shown
    // as " 15.8ms".
    std::snprintf(buffer, kConvTextLength, "%5.1fms", 0.1 + i * 199.9 / 127);
}

void Filter2Str(float zkit, char* buffer) {
    std::snprintf(buffer, kConvTextLength, "%sHz",
                  kFrequencies[indexOf(zkit, 0, kFrequencyCount - 1)]);
}

void Ratio2Str(float zkit, char* buffer) {
    // The value counts tenths, and dividing by 10.0 rather than 10 keeps the fraction: 7 gives
    // "0.7", 12 gives "1.2".
    std::snprintf(buffer, kConvTextLength, "%2.1f", static_cast<std::int16_t>(zkit) / 10.0);
}

// The room and hall tables differ in the text procedure alone, so both map the same value to the
// same index.
const HPX_ConvProcTable RoomReverbTimeConv{RoomReverbTime2Str, ShortConvVSTtoZKIT,
                                           ShortConvZKITtoVST};
const HPX_ConvProcTable HallReverbTimeConv{HallReverbTime2Str, ShortConvVSTtoZKIT,
                                           ShortConvZKITtoVST};
const HPX_ConvProcTable ValueConv{Value2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
const HPX_ConvProcTable InitialDelayConv{InitialDelay2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
const HPX_ConvProcTable FilterConv{Filter2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
const HPX_ConvProcTable RatioConv{Ratio2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};

// The null entry marks the end, since the parameter row receives only a pointer.
const char* const SelSw[] = {"REV ENV", "REV TIME", "REV FREQ", nullptr};

} // namespace reverb
