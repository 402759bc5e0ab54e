// The phaser's value texts and its speed list.
#include "addons/effects/phaser/family/PhaserTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Speeds use the phaser's own list, while Value2Str is the text function for plain values.
TEST(PhaserTexts, SpeedsAndValuesAsTheInstrumentShowsThem) {
    struct Case {
        void (*proc)(float, char*);
        float zkit;
        const char* text;
    };
    // 252 is the top of the SPEED range and gives 10.00Hz; 300 must give the same text and -4 that
    // of 0. The value 127.9 checks that a fraction still yields a list text. A three-digit value
    // such as 127 fills the padded width.
    for (const Case& c :
         {Case{phaser::Speed2Str, 0, "0.100Hz"}, Case{phaser::Speed2Str, 2, "0.105Hz"},
          Case{phaser::Speed2Str, 126, "1.030Hz"}, Case{phaser::Speed2Str, 127.9f, "1.051Hz"},
          Case{phaser::Speed2Str, 200, "3.911Hz"}, Case{phaser::Speed2Str, 251, "9.841Hz"},
          Case{phaser::Speed2Str, 252, "10.00Hz"}, Case{phaser::Speed2Str, 300, "10.00Hz"},
          Case{phaser::Speed2Str, -4, "0.100Hz"}, Case{Value2Str, 63, " 63"},
          Case{Value2Str, 127, "127"}}) {
        char text[32] = {};
        c.proc(c.zkit, text);
        EXPECT_STREQ(text, c.text) << c.zkit;
    }
}

// Each entry is checked against its predecessor, so the strict rise also rules out two equal
// neighbours. The length check keeps entries at four digits and a point.
TEST(PhaserTexts, TheSpeedListRisesInFourFigures) {
    for (int i = 1; i < phaser::kSpeedCount; ++i) {
        const std::string text = phaser::kSpeedTexts[i];
        EXPECT_EQ(text.size(), 5u) << i;
        EXPECT_LT(std::atof(phaser::kSpeedTexts[i - 1]), std::atof(text.c_str())) << i;
    }
}

} // namespace
