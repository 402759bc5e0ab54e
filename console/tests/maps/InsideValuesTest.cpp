#include "console/tests/support/ConsoleFixture.h"

#include "console/maps/ParameterLookupTable.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using console_test::ConsoleFixture;

TEST(EditorValueNames, DrumKeysAndMicroTuningTablesAreNamedWithinTheirRanges) {
    struct Case {
        int value;
        const char* drumKey;
        const char* tuning;
    };
    for (const Case& c :
         {Case{0, "C  0", "1"}, Case{1, "C# 0", "2"}, Case{7, "G  0", "8"}, Case{8, "G# 0", ""},
          Case{13, "C# 1", ""}, Case{72, "C  6", ""}, Case{73, "", ""}, Case{-1, "", ""}}) {
        EXPECT_EQ(getDrumKeyName(c.value), c.drumKey) << c.value;
        EXPECT_EQ(getMicroTuningNumberName(c.value), c.tuning) << c.value;
    }
}

TEST_F(ConsoleFixture, TheEditorsOwnValuesStartAtTheirDefaults) {
    struct Case {
        short element, param, channel;
        int value, minimum, maximum;
    };
    for (const Case& c :
         {Case{216, 1, 0, 5, 0, 6}, Case{216, 2, 0, 5, 0, 6}, Case{216, 3, 0, 0, 0, 2},
          Case{216, 6, 0, 1, 0, 1}, Case{216, 7, 0, 1, 0, 1}, Case{216, 10, 0, 0, 0, 72},
          Case{216, 15, 15, 0, 0, 1}, Case{215, 4, 15, 0, 0, 1}, Case{212, 1, 0, 0, 0, 65535},
          Case{214, 1, 15, 0, 0, 65535}}) {
        int code = 0;
        EXPECT_EQ(api->MAPI_getIndParam(c.element, c.param, c.channel, false, &code), c.value)
            << c.element << "/" << c.param;
        EXPECT_EQ(code, S_OK);
        EXPECT_EQ(api->MAPI_getIndParamMin(c.element, c.param, c.channel, nullptr), c.minimum);
        EXPECT_EQ(api->MAPI_getIndParamMax(c.element, c.param, c.channel, nullptr), c.maximum);
    }
    // Per-part values have sixteen channels, and no more.
    int code = 0;
    api->MAPI_getIndParam(215, 4, 16, false, &code);
    EXPECT_EQ(code, E_FAIL);
    // A value is kept within its range.
    api->MAPI_setIndParam(216, 3, 0, 9, ~0u, IMemAPI::kPostNotify);
    EXPECT_EQ(api->MAPI_getIndParam(216, 3, 0, false, nullptr), 2);
}

TEST_F(ConsoleFixture, NumberedMeterBlocksAreNamedWithAndWithoutTheirNumber) {
    struct Case {
        const char* name;
        short element;
    };
    for (const Case& c : {Case{"03kVoiceInsertionBlockMeter/kLevelMeter", 213},
                          Case{"0300kVoiceInsertionBlockMeter/kLevelMeter", 213},
                          Case{"0301kVoiceInsertionBlockMeter/kLevelMeter", 214},
                          Case{"00kEditorState/kOnline", 216}}) {
        IMemAPI::TCompleteAddress address{};
        const QString name = QString::fromLatin1(c.name);
        ASSERT_EQ(api->MAPI_parse(address, &name), S_OK) << c.name;
        EXPECT_EQ(address.entries[0].element, c.element) << c.name;
        delete[] address.entries;
    }
}

TEST_F(ConsoleFixture, TheSelectedElementAndTuningTableShowTheirNames) {
    QString text;
    EXPECT_EQ(api->MAPI_getDisplayStringForValue(0, 0, &text, nullptr, 13, 0, 216, 10), S_OK);
    EXPECT_EQ(text, QStringLiteral("C# 1"));
    EXPECT_EQ(api->MAPI_getDisplayStringForValue(0, 0, &text, nullptr, 7, 0, 216, 14), S_OK);
    EXPECT_EQ(text, QStringLiteral("8"));
    QString name;
    bool known = false;
    EXPECT_EQ(api->MAPI_getParamName(216, 10, 0, name, &known), S_OK);
    EXPECT_EQ(name, QStringLiteral("Drum Key"));
    EXPECT_EQ(api->MAPI_getParamName(216, 14, 0, name, &known), S_OK);
    EXPECT_EQ(name, QStringLiteral("Micro Tuning Number"));
}

} // namespace
