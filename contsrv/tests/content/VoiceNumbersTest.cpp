/*
 * Checks the arithmetic that maps contents and their parts to voice numbers, maps alias numbers to
 * the current content's voices, and turns a voice type and selector into a number range. Each
 * pattern, song or multi template owns a window of 256 numbers: sample voices start at its
 * beginning and mixing voices at 0x80. The functions are called with plain values and keep no
 * state between the checks.
 */
#include "contsrv/content/VoiceNumbers.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_rack_qx;

namespace {

_ContentsSizeTable sizes(unsigned int multis, unsigned int patterns, unsigned int songs) {
    _ContentsSizeTable table;
    table[SizeIndex_UserMultiTemplates] = multis;
    table[SizeIndex_UserPatterns] = patterns;
    table[SizeIndex_UserSongs] = songs;
    return table;
}

TEST(VoiceNumbersTest, MixingAndSampleVoicesOfAContent) {
    const _ContentsSizeTable table = sizes(128, 4, 4);
    // The part wraps at 16, so 17 becomes 1 and the result is 0x3F8281.
    EXPECT_EQ(mixingVoiceNumberOf(table, ContType_MultiTemplate, 2, 17), 0x3F8080u + 2 * 256 + 1);
    EXPECT_EQ(mixingVoiceNumberOf(table, ContType_Pattern, 3, 15), 0x3FC080u + 3 * 256 + 15);
    // With 4 patterns the valid indexes are 0 to 3; index 4, or a type without mixing voices,
    // gives 0xFFFFFFFF.
    EXPECT_EQ(mixingVoiceNumberOf(table, ContType_Pattern, 4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(mixingVoiceNumberOf(table, ContType_Voice, 0, 0), 0xFFFFFFFFu);
    // Sample voices wrap at 128: 130 becomes 2, giving 0x3F8102.
    EXPECT_EQ(sampleVoiceNumberOf(table, ContType_Song, 1, 130), 0x3F8000u + 256 + 2);
    EXPECT_EQ(sampleVoiceNumberOf(table, ContType_MultiTemplate, 0, 0), 0xFFFFFFFFu);

    // The console's sizes have no user patterns or songs.
    const _ContentsSizeTable console = sizes(128, 0, 0);
    EXPECT_EQ(mixingVoiceNumberOf(console, ContType_Pattern, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(mixingVoiceNumberOf(console, ContType_Song, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(sampleVoiceNumberOf(console, ContType_Song, 0, 0), 0xFFFFFFFFu);
}

TEST(VoiceNumbersTest, AliasesFollowTheCurrentContent) {
    const VoiceOffsets pattern = voiceOffsetsForPattern(3);
    // The mixing alias covers 16 numbers from 0x3F3C00 and the sample alias 128 from 0x3F3200.
    // Here 0x3F3C05 becomes 0x3FC385, while 0x3F3C10 is just past the mixing alias and comes back
    // unchanged.
    EXPECT_EQ(resolveVoiceAlias(pattern, 0x3F3C00 + 5), 0x3FC080u + 3 * 256 + 5);
    EXPECT_EQ(resolveVoiceAlias(pattern, 0x3F3200 + 16), 0x3FC000u + 3 * 256 + 16);
    EXPECT_EQ(resolveVoiceAlias(pattern, 0x3F3C10), 0x3F3C10u);
    EXPECT_EQ(resolveVoiceAlias(pattern, 0x3F0800), 0x3F0800u);

    const VoiceOffsets multi = voiceOffsetsForMultiOrSong(2);
    EXPECT_EQ(resolveVoiceAlias(multi, 0x3F3C00 + 7), 0x3F8080u + 2 * 256 + 7);
    EXPECT_EQ(resolveVoiceAlias(multi, 0x3F327F), 0x3F8000u + 2 * 256 + 0x7F);

    EXPECT_EQ(resolveVoiceAlias(voiceOffsetsForPresetSong(1), 0x3F3200), 0x408000u + 256);
    EXPECT_EQ(resolveVoiceAlias(voiceOffsetsForInitialMulti(1), 0x3F3200), 0x418000u + 256);
    // Preset multi templates: 128 per bank, one 256-wide window per template.
    EXPECT_EQ(resolveVoiceAlias(voiceOffsetsForPresetMulti(0x81), 0x3F3200),
              0x428000u + (0x100 | 0x01) * 256);
}

TEST(VoiceNumbersTest, NumberLimitsPerVoiceType) {
    struct Case {
        unsigned int voiceType;
        unsigned int selector;
        unsigned int first;
        unsigned int last;
    };
    // Both limits are inclusive. A selector that is itself a voice number gives a range of just
    // that number, and the sequencer row gets its full range although its selector is 5.
    const Case cases[] = {
        {VoiceType_Bank, ContentNumber_BankDrum, 0x3F2800, 0x3F281F},
        {VoiceType_Bank, ContentNumber_Bank2, 0x3F0900, 0x3F097F},
        {VoiceType_Bank, ContentNumber_All, 0x3F0800, 0x3F281F},
        {VoiceType_Bank, 0x3F0805, 0x3F0805, 0x3F0805},
        {VoiceType_Song, 2, 0x3F8200, 0x3F82FF},
        {VoiceType_Pattern, ContentNumber_All, 0x3FC000, 0x3FFFFF},
        {VoiceType_Sequencer, 5, 0x3F8000, 0x3FFFFF},
        {VoiceType_MultiTemplate, ContentNumber_All, 0x3F8000, 0x3FFFFF},
        {VoiceType_PresetSong, 1, 0x408100, 0x4081FF},
        {VoiceType_PresetMultiTemplate, ContentNumber_All, 0x428000, 0x44FFFF},
        {VoiceType_InitialMultiTemplate, 0, 0x418000, 0x4180FF},
        {0, ContentNumber_All, 0x3F0800, 0x3FFFFF},
        {0, 0x3F0801, 0x3F0801, 0x3F0801},
    };
    for (const Case& c : cases) {
        const VoiceNumberRange range = voiceContentNumberLimitOf(c.voiceType, c.selector);
        EXPECT_EQ(range.first, c.first) << c.voiceType << " " << c.selector;
        EXPECT_EQ(range.last, c.last) << c.voiceType << " " << c.selector;
    }
}

} // namespace
