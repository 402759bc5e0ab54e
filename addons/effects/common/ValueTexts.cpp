/*
 * Turns ZKit values into display texts, cut to kConvTextLength characters including the final
 * null.
 */
#include "addons/effects/common/ValueTexts.h"

#include "addons/effects/toolkit/convert/ValueConversions.h"

#include <algorithm>
#include <cstdio>

void Value2Str(float zkit, char* buffer) {
    std::snprintf(buffer, kConvTextLength, "%3d", WholeZKitValue(zkit));
}

const HPX_ConvProcTable ValueConv{Value2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};

void SpeedText(const char* const* texts, int count, float zkit, char* buffer) {
    // With a count of 3, a value of 7.9 is cut to 7 and picks entry 2, while -1 picks entry 0;
    // count must be at least 1.
    const int i = std::clamp<int>(WholeZKitValue(zkit), 0, count - 1);
    std::snprintf(buffer, kConvTextLength, "%sHz", texts[i]);
}
