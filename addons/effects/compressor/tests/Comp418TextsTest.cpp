// The compressor's item lists: level, attack and release texts, and their forms.
#include "addons/effects/compressor/family/Comp418Texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Entries 0 and 1 are checked only against fixed texts. Zero has no finite logarithm, and for
// entry 1 the formula would print -138.1dB where the list has -138.0dB.
TEST(Comp418Texts, LevelsFollowTheirFormulaAndKeepTheInstrumentsFirstEntry) {
    const std::pair<int, const char*> known[] = {{0, "   -oodB"},   {1, "-138.0dB"},
                                                 {4, "-101.9dB"},   {100, "-18.06dB"},
                                                 {106, "-16.54dB"}, {200, "  0.00dB"}};
    for (const auto& [index, text] : known)
        EXPECT_STREQ(LevelTbl[index], text) << index;
    // Every other entry is the formula's text.
    for (int i = 2; i <= 200; ++i) {
        const double level = 60.0 * std::log10(i / 200.0);
        char expected[16];
        // One decimal from -100 dB down keeps the texts eight characters long: entry 4 is
        // "-101.9dB" and entry 5 is "-96.12dB".
        std::snprintf(expected, sizeof expected, level <= -100.0 ? "%6.1fdB" : "%6.2fdB", level);
        EXPECT_STREQ(LevelTbl[i], expected) << i;
    }
    EXPECT_EQ(LevelTbl[kComp418LevelCount], nullptr);
}

// Checks both time lists by the same rules: known entries, equal width, the "ms" ending, values
// that never fall, and the closing null.
TEST(Comp418Texts, TimesKeepTheirKnownEntriesFormsAndRise) {
    struct List {
        const char* const* texts;
        std::pair<int, const char*> known[4];
    };
    const List lists[] = {
        {AttackTbl, {{0, "0.022ms"}, {83, "5.611ms"}, {105, "10.09ms"}, {200, "50.40ms"}}},
        {ReleaseTbl, {{0, " 10.88ms"}, {83, "102.74ms"}, {150, "310.88ms"}, {200, "544.22ms"}}},
    };
    for (const List& list : lists) {
        for (const auto& [index, text] : list.known)
            EXPECT_STREQ(list.texts[index], text) << index;
        // Entry 0 sets the width for its list, 7 characters for attack and 8 for release, whose
        // shorter times are padded with a leading space.
        const std::size_t width = std::string(list.texts[0]).size();
        for (int i = 1; i < kComp418TimeCount; ++i) {
            const std::string text = list.texts[i];
            EXPECT_EQ(text.size(), width) << text;
            EXPECT_EQ(text.substr(text.size() - 2), "ms");
            // atof skips the leading space and stops at "ms", so " 10.88ms" reads as 10.88. Equal
            // neighbours pass, since rounding can give two entries the same text.
            EXPECT_LE(std::atof(list.texts[i - 1]), std::atof(list.texts[i])) << i;
        }
        EXPECT_EQ(list.texts[kComp418TimeCount], nullptr);
    }
    EXPECT_STREQ(AttackTbl[50], "1.597ms");
    EXPECT_STREQ(ReleaseTbl[1], " 10.90ms");
}

} // namespace
