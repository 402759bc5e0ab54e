// The flanger's value texts and its speed list.
#include "addons/effects/flanger/family/FlangerTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Each case runs through a plain function pointer, so the flanger's own speed texts and the shared
// value text are checked by the same loop.
TEST(FlangerTexts, SpeedsAndValuesAsTheInstrumentShowsThem) {
    struct Case {
        void (*proc)(float, char*);
        float zkit;
        const char* text;
    };
    // The speed cases cover both ends: -1 gives the text of 0, and 236 gives that of 235. A
    // fractional value such as 200.7 must still yield a list text. Plain values are padded to
    // three characters, hence " 63".
    for (const Case& c :
         {Case{flanger::Speed2Str, 0, "0.040Hz"}, Case{flanger::Speed2Str, 2, "0.045Hz"},
          Case{flanger::Speed2Str, 126, "0.946Hz"}, Case{flanger::Speed2Str, 127, "0.967Hz"},
          Case{flanger::Speed2Str, 200.7f, "4.668Hz"}, Case{flanger::Speed2Str, 234, "9.757Hz"},
          Case{flanger::Speed2Str, 235, "10.00Hz"}, Case{flanger::Speed2Str, 236, "10.00Hz"},
          Case{flanger::Speed2Str, -1, "0.040Hz"}, Case{Value2Str, 63, " 63"}}) {
        char text[32] = {};
        c.proc(c.zkit, text);
        EXPECT_STREQ(text, c.text) << c.zkit;
    }
}

TEST(FlangerTexts, TheSpeedListRisesInFourFigures) {
    // Starts at 1 because each entry is compared with the one before it. The comparison is strict,
    // so a repeated speed fails as well.
    for (int i = 1; i < flanger::kSpeedCount; ++i) {
        const std::string text = flanger::kSpeedTexts[i];
        // Five characters are four digits and the point, as in "0.040" and "10.00". The unit is
        // not part of the list entry.
        EXPECT_EQ(text.size(), 5u) << i;
        EXPECT_LT(std::atof(flanger::kSpeedTexts[i - 1]), std::atof(text.c_str())) << i;
    }
}

} // namespace
