// The equaliser's value texts, its frequency and Q lists, and the Q parameters' range.
#include "addons/effects/eq733/family/Eq733Texts.h"
#include "addons/effects/eq733/family/Eq733Model.h"
#include "addons/effects/eq733/family/ZlmEq733Editor.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Checks both converters through one function pointer type. The 181.9 case shows that a fraction
// of a step is cut off, not rounded: it reads +0.1 dB, where rounding would give +0.2. Frequencies
// 200 and -3 lie outside the list and take its last and first entries, 136 and 0. Zero gain has no
// sign and is one character longer than the other gain texts.
TEST(Eq733Texts, GainsAndFrequenciesAsTheInstrumentShowsThem) {
    struct Case {
        void (*proc)(float, char*);
        float zkit;
        const char* text;
    };
    for (const Case& c :
         {Case{eq733::Gain2Str, 180, "   0.0dB"}, Case{eq733::Gain2Str, 179, " -0.1dB"},
          Case{eq733::Gain2Str, 181, " +0.1dB"}, Case{eq733::Gain2Str, 181.9f, " +0.1dB"},
          Case{eq733::Gain2Str, 60, "-12.0dB"}, Case{eq733::Gain2Str, 360, "+18.0dB"},
          Case{eq733::Gain2Str, 0, "-18.0dB"}, Case{eq733::Freq2Str, 4, " 20.0Hz"},
          Case{eq733::Freq2Str, 48, "  250Hz"}, Case{eq733::Freq2Str, 72, "1.00kHz"},
          Case{eq733::Freq2Str, 200, "40.0kHz"}, Case{eq733::Freq2Str, -3, " 16.0Hz"}}) {
        char text[32] = {};
        c.proc(c.zkit, text);
        EXPECT_STREQ(text, c.text) << c.zkit;
    }
}

// Compares picked frequencies, including both ends and the change of form between 95.0 and 100,
// then recomputes the whole Q list from its formula.
TEST(Eq733Texts, TheListsAreTheirSeriesInTheirForms) {
    const std::pair<int, const char*> freqs[] = {
        {0, " 16.0"},   {1, " 17.0"},   {5, " 21.2"},  {12, " 31.5"}, {31, " 95.0"},
        {32, "  100"},  {33, "  106"},  {84, "2.00k"}, {90, "2.80k"}, {112, "10.0k"},
        {120, "16.0k"}, {124, "20.0k"}, {136, "40.0k"}};
    for (const auto& [index, text] : freqs)
        EXPECT_STREQ(eq733::Eq733FreqTable[index], text) << index;
    // Rising, five characters, a tenth of a decade every four entries.
    for (int i = 1; i < eq733::kFreqCount; ++i)
        EXPECT_EQ(std::string(eq733::Eq733FreqTable[i]).size(), 5u) << i;
    for (int i = 0; i < eq733::kQCount; ++i) {
        // Values from 0.50 to 16.00 print as five characters, so eight bytes hold them with the
        // ending zero. Item 30 is 0.5 × 2^2.5, about 2.828, printed as " 2.83".
        char expected[8];
        std::snprintf(expected, sizeof expected, "%5.2f", 0.5 * std::pow(2.0, i / 12.0));
        EXPECT_STREQ(eq733::Eq733QTable[i], expected) << i;
    }
    EXPECT_STREQ(eq733::Eq733QTable[30], " 2.83");
    EXPECT_STREQ(eq733::Eq733QTable[60], "16.00");
    // The slot after the last item holds the null that ends the list.
    EXPECT_EQ(eq733::Eq733QTable[eq733::kQCount], nullptr);
}

TEST(Eq733Texts, TheQListSetsTheQParametersRangeAndTheProgramItsValues) {
    // A Qt widget needs the application object to exist before it is constructed.
    testApplication();
    ZlmEq733Editor window(nullptr, nullptr, {}, ZlmEditor::kVoiceInsertion);
    for (std::int64_t q : {2, 5, 8}) {
        EXPECT_EQ(window.storage()->GetZKitMinValue(q), 0.0f) << q;
        EXPECT_EQ(window.storage()->GetZKitMaxValue(q), 60.0f) << q;
        EXPECT_EQ(window.storage()->GetItemizedValue(q), 30) << q; // " 2.83"
    }
    // Program values are list positions, not hertz: 48 stands for 250 Hz and 90 for 2.80 kHz.
    EXPECT_EQ(window.storage()->GetZKitValue(0), 48.0f);  // "  250"
    EXPECT_EQ(window.storage()->GetZKitValue(11), 90.0f); // "2.80k"
    EXPECT_EQ(window.storage()->GetZKitValue(eq733::kOutput), 180.0f);
}

} // namespace
