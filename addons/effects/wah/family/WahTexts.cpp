#include "addons/effects/wah/family/WahTexts.h"

#include "addons/effects/toolkit/convert/ValueConversions.h"

#include <cstdint>
#include <cstdio>

namespace {

// A signed half-unit value: its sign shown, but zero as an unsigned figure of the same width.
void halfUnits(double r, const char* signedFormat, const char* zeroFormat, char* buffer) {
    std::snprintf(buffer, kConvTextLength, r != 0.0 ? signedFormat : zeroFormat, r);
}

} // namespace

void Reso2Str(float zkit, char* buffer) {
    halfUnits(WholeZKitValue(zkit) * 0.5 - 32.0, "%+4.1f", "%5.1f", buffer);
}

void OverDrive2Str(float zkit, char* buffer) {
    halfUnits(WholeZKitValue(zkit) * 0.5, "%+4.1fdB", "%5.1fdB", buffer);
}

void Output2Str(float zkit, char* buffer) {
    halfUnits(WholeZKitValue(zkit) * 0.5 - 32.0, "%+4.1fdB", "%5.1fdB", buffer);
}

void Attack2Str(float zkit, char* buffer) {
    const auto a = static_cast<std::int16_t>(WholeZKitValue(zkit) - 64);
    std::snprintf(buffer, kConvTextLength, a != 0 ? "%+d" : "%d", a);
}

void Speed2Str(float zkit, char* buffer) {
    SpeedText(Table24, kWahSpeedCount, zkit, buffer);
}

const HPX_ConvProcTable ResoConv{Reso2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
const HPX_ConvProcTable OverDriveConv{OverDrive2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
const HPX_ConvProcTable OutputConv{Output2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
const HPX_ConvProcTable AttackConv{Attack2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
const HPX_ConvProcTable SpeedConv{Speed2Str, ShortConvVSTtoZKIT, ShortConvZKITtoVST};
