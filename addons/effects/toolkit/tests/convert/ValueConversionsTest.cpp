/*
 * Checks the pure functions that turn normalized values into parameter units and back, and those
 * that print them. Curves are tested at known points and by inverting them; texts are compared
 * with what snprintf gives for the same format, so the expectations follow the C library. The
 * shared tables are then walked to confirm that each pairs matching procedures.
 */
#include "addons/effects/toolkit/convert/SharedConvTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct ZKitCase {
    float v, min, max, expected;
};

TEST(ValueConversionsTest, ShortConversionRoundsAwayFromZeroButTruncatesAtTheBottom) {
    const ZKitCase cases[] = {
        {0.5f, 0.0f, 127.0f, 64.0f},   // 63.5 rounds up
        {0.5f, -12.0f, 12.0f, 0.0f},   //
        {0.25f, -12.0f, 12.0f, -6.0f}, //
        {0.0f, -12.5f, 12.0f, -12.0f}, // truncated, not rounded to -13
        {1.0f, 0.0f, 127.0f, 127.0f},  //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortConvVSTtoZKIT(c.v, c.min, c.max), c.expected) << c.v << " " << c.min;
    }
    // The inverse does not round: 64 / 127 is 0.50394, not the 0.5 that produced 64.
    EXPECT_NEAR(ShortConvZKITtoVST(64.0f, 0.0f, 127.0f), 0.50394f, 1e-5f);
}

TEST(ValueConversionsTest, LogarithmicAndSpeedCurvesMeetTheirPoints) {
    const float f = LogConvVSTtoZKIT(0.5f, 20.0f, 20000.0f);
    EXPECT_NEAR(f, 632.46f, 0.01f);
    EXPECT_NEAR(LogConvZKITtoVST(f, 20.0f, 20000.0f), 0.5f, 1e-6f);
    // The bounds 5 and 7 have no effect on this curve, which runs from 0.1 to 10. Its middle is
    // 0.1 * sqrt(100) = 1, hence the 0.5 for 1.0 below.
    EXPECT_NEAR(ToSpeedConvVSTtoZKIT(0.0f, 5.0f, 7.0f), 0.1f, 1e-7f);
    EXPECT_NEAR(ToSpeedConvVSTtoZKIT(1.0f, 5.0f, 7.0f), 10.0f, 1e-5f);
    EXPECT_NEAR(ToSpeedConvZKITtoVST(10.0f, 5.0f, 7.0f), 1.0f, 1e-7f);
    EXPECT_NEAR(ToSpeedConvZKITtoVST(1.0f, 5.0f, 7.0f), 0.5f, 1e-7f);
    // The two power curves meet their bounds at both ends and invert each other.
    for (const HPX_ConvProcTable* curve : {&ToBiSpeedConv, &ToSStoneSpeedConv}) {
        EXPECT_NEAR(curve->normalizedToZKit(0.0f, 0.5f, 8.0f), 0.5f, 1e-6f);
        EXPECT_NEAR(curve->normalizedToZKit(1.0f, 0.5f, 8.0f), 8.0f, 1e-5f);
        const float z = curve->normalizedToZKit(0.3f, 0.5f, 8.0f);
        EXPECT_NEAR(curve->zkitToNormalized(z, 0.5f, 8.0f), 0.3f, 1e-5f);
    }
    // A lower bound of 1 has logarithm 0, which leaves 16 raised to a power of the value: about
    // 5.85 for this curve and 3.45 for the next.
    EXPECT_NEAR(ToBiSpeedConvVSTtoZKIT(0.5f, 1.0f, 16.0f),
                std::exp(std::log(16.0) * std::pow(0.5, 0.65)), 1e-4);
    EXPECT_NEAR(ToSStoneSpeedConvVSTtoZKIT(0.5f, 1.0f, 16.0f),
                std::exp(std::log(16.0) * std::pow(0.5, 1.164)), 1e-4);
}

std::string text(HPX_TextConvProc proc, float x) {
    // Zero-filled, so the returned string ends properly whatever the procedure writes within the
    // buffer.
    char buffer[kConvTextLength] = {};
    proc(x, buffer);
    return buffer;
}

std::string printed(const char* format, double x) {
    char buffer[kConvTextLength] = {};
    std::snprintf(buffer, sizeof buffer, format, x);
    return buffer;
}

// Separate from printed because a variadic %d needs a real int, where a double would be undefined.
std::string printedInt(const char* format, int x) {
    char buffer[kConvTextLength] = {};
    std::snprintf(buffer, sizeof buffer, format, x);
    return buffer;
}

TEST(ValueConversionsTest, TextsFollowTheCLibrarysFormatting) {
    // The mute text starts at exactly -54; just above it the number is printed in its ten columns.
    EXPECT_EQ(text(Float2Str10_3_Vol, -54.0f), "[]");
    EXPECT_EQ(text(Float2Str10_3_Vol, -53.9f), printed("%10.3f", -53.9f));
    EXPECT_EQ(text(Float2Str10_3_Vol, -53.9f).size(), 10u);
    // Integer texts cut the fraction toward zero: -3.7 shows -3 and 5.9 shows 5.
    EXPECT_EQ(text(Float2StrShort, -3.7f), printedInt("%d", -3));
    EXPECT_EQ(text(Float2StrShort3_0, 7.0f), printedInt("%03d", 7));
    EXPECT_EQ(text(Float2StrShort2_, 5.9f), printedInt("%2d", 5));
    struct Case {
        HPX_TextConvProc proc;
        const char* format;
        double shown;
    };
    // Kept as float so that the products below round as they do in the procedures. The Bix10 forms
    // map 0..1 to 1..10, here 1.234 * 9 + 1 = 12.106.
    const float x = 1.234f;
    const Case cases[] = {
        {Float2Str10_3, "%10.3f", x},
        {Float2Str10_2, "%10.2f", x},
        {Float2Str6_2, "%6.2f", x},
        {Float2Str5_2, "%5.2f", x},
        {Float2Str5_1, "%5.1f", x},
        {Float2Str5_2_x10, "%5.2f", x * 10.0f},
        {Float2Str5_2_Bix10, "%5.2f", x * 9.0f + 1.0f},
        {Float2Str10_3_x10, "%10.3f", x * 10.0f},
        {Float2Str10_3_Bix10, "%10.3f", x * 9.0f + 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.proc, x), printed(c.format, c.shown)) << c.format;
    }
}

TEST(ValueConversionsTest, SharedTablesPairTheirProceduresByFamily) {
    EXPECT_EQ(NormalConv.text, Float2Str10_3);
    EXPECT_EQ(IntConv3_0.text, Float2StrShort3_0);
    EXPECT_EQ(VolumeConv.text, Float2Str10_3_Vol);
    for (const auto& table : kSharedConvTables) {
        ASSERT_NE(table.text, nullptr);
        // Every pair inverts itself at an inner point of a positive range.
        const float z = table.normalizedToZKit(0.75f, 2.0f, 40.0f);
        // The tolerance leaves room for rounding tables: 30.5 becomes 31, which converts back to
        // 29 / 38 = 0.763.
        EXPECT_NEAR(table.zkitToNormalized(z, 2.0f, 40.0f), 0.75f, 0.02f);
    }
}

TEST(ValueConversionsTest, CorruptValueGivesZeroInsteadOfAnUndefinedShort) {
    // Converting NaN or 1e30 to a short is undefined in C++, so both must be caught before the
    // cast and give 0.
    EXPECT_EQ(text(Float2StrShort, __builtin_nanf("")), printedInt("%d", 0));
    EXPECT_EQ(ShortConvVSTtoZKIT(1e30f, 0.0f, 1.0f), 0.0f);
}

} // namespace
