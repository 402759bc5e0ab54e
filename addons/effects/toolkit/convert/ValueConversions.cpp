/*
 * Maps a control position v, from 0 at min to 1 at max, to a value z and back through paired
 * functions, and formats values as text. The linear pairs interpolate, while the logarithmic and
 * power-curve pairs multiply min by an exponential of ln(max / min), so equal steps of v scale z
 * by ratios. ToSpeed uses a fixed curve instead of its bounds. The text functions scale the value
 * where needed, then pass through two bounded writers. Nothing keeps state between calls.
 */
#include "addons/effects/toolkit/convert/ValueConversions.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Truncates toward zero and keeps the low 16 bits, as a short of the instrument's editor does.
// A value outside the 64-bit range (or NaN, from a corrupt stored value) has no integer;
// it reads as 0 rather than being undefined.
std::int16_t toShort(double x) {
    // NaN fails every comparison, so the negated test catches it too; testing for >= 9.0e18 would
    // let it through to the cast.
    if (!(std::fabs(x) < 9.0e18)) {
        return 0;
    }
    // The wide cast comes first because converting an out-of-range double straight to 16 bits is
    // undefined. 40000.0 becomes 40000, then wraps to -25536.
    return static_cast<std::int16_t>(static_cast<std::int64_t>(x));
}

void writeFloat(const char* format, double x, char* buffer) {
    std::snprintf(buffer, kConvTextLength, format, x);
}

void writeShort(const char* format, float x, char* buffer) {
    std::snprintf(buffer, kConvTextLength, format, static_cast<int>(toShort(x)));
}

// min × e^(ln(max / min) × v^exponent), every intermediate narrowed to single precision.
float powerCurveToZKit(float v, float min, float max, double exponent) {
    const float power = static_cast<float>(std::pow(static_cast<double>(v), exponent));
    const float range = static_cast<float>(std::log(static_cast<double>(max / min)));
    const float product = range * power;
    const float grown = static_cast<float>(std::exp(static_cast<double>(product)));
    return min * grown;
}

// Undoes powerCurveToZKit when given the reciprocal of its exponent. With max above min, z must
// not fall below min: the ratio turns negative and pow with a fractional exponent gives NaN.
float powerCurveToNormalized(float z, float min, float max, double exponent) {
    const float part = static_cast<float>(std::log(static_cast<double>(z / min)));
    const float range = static_cast<float>(std::log(static_cast<double>(max / min)));
    const float ratio = part / range;
    return static_cast<float>(std::pow(static_cast<double>(ratio), exponent));
}

} // namespace

float LinearConvVSTtoZKIT(float v, float min, float max) {
    return v * (max - min) + min;
}

float LinearConvZKITtoVST(float z, float min, float max) {
    return (z - min) / (max - min);
}

float ShortConvVSTtoZKIT(float v, float min, float max) {
    const float y = (max - min) * v + min;
    // For a range of -2.5 to 2.5, v = 0 gives -2, where rounding would give -3; v = 1 rounds to 3.
    if (v == 0.0f) {
        return toShort(y);
    }
    const double rounded = y >= 0.0f ? static_cast<double>(y) + 0.5 : static_cast<double>(y) - 0.5;
    return toShort(rounded);
}

float ShortConvZKITtoVST(float z, float min, float max) {
    return (z - min) / (max - min);
}

// The midpoint is the geometric mean of the bounds: 20 to 20000 gives about 632 at v = 0.5.
float LogConvVSTtoZKIT(float v, float min, float max) {
    const float ratio = max / min;
    const float range = static_cast<float>(std::log(static_cast<double>(ratio)));
    return static_cast<float>(static_cast<double>(min) *
                              std::exp(static_cast<double>(v) * static_cast<double>(range)));
}

float LogConvZKITtoVST(float z, float min, float max) {
    const float range = static_cast<float>(std::log(static_cast<double>(max / min)));
    return static_cast<float>(std::log(static_cast<double>(z / min)) / static_cast<double>(range));
}

float ToSpeedConvVSTtoZKIT(float v, float, float) {
    return static_cast<float>(std::pow(10.0, (static_cast<double>(v) - 0.5) * 2.0));
}

float ToSpeedConvZKITtoVST(float z, float, float) {
    // The divisor is ln 10, so this is log10(z) / 2 + 0.5; z = 10 gives 1.
    return static_cast<float>(std::log(static_cast<double>(z)) * 0.5 / 2.302585092994046 + 0.5);
}

float ToBiSpeedConvVSTtoZKIT(float v, float min, float max) {
    // An exponent below 1 lifts the middle: v = 0.5 reaches about 64% of the logarithmic range.
    // The inverse must use 1 / 0.65.
    return powerCurveToZKit(v, min, max, 0.65);
}

float ToBiSpeedConvZKITtoVST(float z, float min, float max) {
    return powerCurveToNormalized(z, min, max, 1.5384615384615383);
}

float ToSStoneSpeedConvVSTtoZKIT(float v, float min, float max) {
    // Here v = 0.5 reaches only about 45% of the logarithmic range. The inverse uses 1 / 1.164, so
    // change both together.
    return powerCurveToZKit(v, min, max, 1.164);
}

float ToSStoneSpeedConvZKITtoVST(float z, float min, float max) {
    return powerCurveToNormalized(z, min, max, 0.859106529209622);
}

void Float2Str10_3(float x, char* buffer) {
    writeFloat("%10.3f", x, buffer);
}

void Float2Str10_2(float x, char* buffer) {
    writeFloat("%10.2f", x, buffer);
}

void Float2Str6_2(float x, char* buffer) {
    writeFloat("%6.2f", x, buffer);
}

void Float2Str5_2(float x, char* buffer) {
    writeFloat("%5.2f", x, buffer);
}

void Float2Str5_1(float x, char* buffer) {
    writeFloat("%5.1f", x, buffer);
}

void Float2StrShort(float x, char* buffer) {
    writeShort("%d", x, buffer);
}

void Float2StrShort3_0(float x, char* buffer) {
    // Pads with zeros, and a minus sign counts toward the width: 7 reads "007" and -7 reads "-07".
    writeShort("%03d", x, buffer);
}

void Float2StrShort2_(float x, char* buffer) {
    writeShort("%2d", x, buffer);
}

void Float2Str5_2_x10(float x, char* buffer) {
    writeFloat("%5.2f", x * 10.0f, buffer);
}

void Float2Str5_2_Bix10(float x, char* buffer) {
    // Maps 0..1 onto 1..10, so 0.5 reads " 5.50".
    writeFloat("%5.2f", x * 9.0f + 1.0f, buffer);
}

void Float2Str10_3_x10(float x, char* buffer) {
    writeFloat("%10.3f", x * 10.0f, buffer);
}

void Float2Str10_3_Bix10(float x, char* buffer) {
    writeFloat("%10.3f", x * 9.0f + 1.0f, buffer);
}

void Float2Str10_3_Vol(float x, char* buffer) {
    // The match is exact: -53.9999 still prints as a number, rounded to -54.000.
    if (x == -54.0f) {
        std::snprintf(buffer, kConvTextLength, "[]");
        return;
    }
    Float2Str10_3(x, buffer);
}
