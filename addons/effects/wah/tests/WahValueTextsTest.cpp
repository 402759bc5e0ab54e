// The wahs' texts of parameters without an instrument binding, and their item lists.
#include "addons/effects/common/CtrlChg.h"
#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"
#include "addons/effects/wah/family/WahTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The procedure writes into a buffer of kConvTextLength, terminator included; the returned string
// is a copy, so it outlives the buffer.
std::string text(HPX_TextConvProc proc, float zkit) {
    char buffer[kConvTextLength] = {};
    proc(zkit, buffer);
    return buffer;
}

TEST(WahValueTexts, EachProcedureGivesTheInstrumentsForm) {
    struct Case {
        HPX_TextConvProc proc;
        float zkit;
        const char* text;
    };
    // Value2Str drops the fraction and pads to three places. Resonance and output count half steps
    // from 64: (88 - 64) / 2 = +12.0 and (24 - 64) / 2 = -20.0. Attack is the plain distance from
    // 64. Speed is an index into Table24, cut to a whole number and held within 0 to 254, so 300
    // reads as 254 and 200.7 as 200.
    const Case cases[] = {
        {Value2Str, 7.9f, "  7"},      {Value2Str, 127, "127"},        {Reso2Str, 64, "  0.0"},
        {Reso2Str, 88, "+12.0"},       {Reso2Str, 40, "-12.0"},        {Reso2Str, 65, "+0.5"},
        {OverDrive2Str, 0, "  0.0dB"}, {OverDrive2Str, 80, "+40.0dB"}, {Output2Str, 24, "-20.0dB"},
        {Output2Str, 64, "  0.0dB"},   {Output2Str, 84, "+10.0dB"},    {Attack2Str, 64, "0"},
        {Attack2Str, 59, "-5"},        {Attack2Str, 69, "+5"},         {Speed2Str, 0, "0.100Hz"},
        {Speed2Str, 127, "1.430Hz"},   {Speed2Str, 254, "20.00Hz"},    {Speed2Str, 300, "20.00Hz"},
        {Speed2Str, -3, "0.100Hz"},    {Speed2Str, 200.7f, "6.477Hz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.proc, c.zkit), c.text) << c.zkit;
}

TEST(WahValueTexts, TheSpeedListKeepsItsKnownEntriesAndRisesThroughout) {
    const std::pair<int, const char*> known[] = {{0, "0.100"},   {1, "0.103"},   {2, "0.105"},
                                                 {3, "0.108"},   {127, "1.430"}, {200, "6.477"},
                                                 {250, "18.34"}, {251, "18.84"}, {252, "19.18"},
                                                 {253, "19.51"}, {254, "20.00"}};
    for (const auto& [index, value] : known)
        EXPECT_STREQ(Table24[index], value) << index;
    // Starts at 1 because each entry is compared with the one before it. Equal neighbours pass,
    // since the texts are rounded to five characters.
    for (int i = 1; i < kWahSpeedCount; ++i) {
        // Ends the test on a null entry before std::string would read through it.
        ASSERT_NE(Table24[i], nullptr);
        EXPECT_EQ(std::string(Table24[i]).size(), 5u) << i;
        EXPECT_LE(std::atof(Table24[i - 1]), std::atof(Table24[i])) << i;
    }
}

TEST(WahValueTexts, ControllerNamesAreTheMidiStandardsAndNumbersElse) {
    const std::pair<int, const char*> entries[] = {
        {0, "Bank Select MSB"}, {2, "No.2"},     {7, "Main Volume"},
        {64, "Hold1"},          {122, "No.122"}, {124, "Omni Off"},
        {125, "Omni On"},       {126, "Mono"},   {127, "Poly"}};
    for (const auto& [number, name] : entries)
        EXPECT_STREQ(CtrlChg[number], name) << number;
    // The entry after the last controller number, 127, is a null pointer, so the table has at
    // least 129 entries.
    EXPECT_EQ(CtrlChg[128], nullptr);
}

} // namespace
