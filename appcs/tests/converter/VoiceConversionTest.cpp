/*
 * Converts older normal, drum and sample voice records and reads the result back through a voice
 * model. Each test builds a record with the fixture's helpers, overwrites the bytes of interest at
 * their older offsets, calls convert() with one of the converter's methods and compares parameters
 * by their current index. The constants name current indexes, while the plain numbers passed to
 * byte() and pair() are older offsets. The last test calls the converter directly, because it
 * needs the result code and the raw output.
 */
#include "appcs/tests/support/ConverterFixture.h"

#include "cma/model/multi/MultiPartNode.h"

#include <string>
#include <vector>

namespace AppcsTest {
namespace {

using ContSrv_vst_rack_qx::ContSrvResult_ReadError;

// Voice common parameters.
constexpr unsigned int category1Main = 0, category1Sub = 1, category2Main = 2, category2Sub = 3;
constexpr unsigned int knobFunction = 4, commonPan = 5, controllerSet1Destination = 40;
constexpr unsigned int numberOfElement = 22, volume = 23, reverbSend = 35;
// Element parameters ("param8"; the wave number is "param16" 0).
constexpr unsigned int elementSwitch = 0, waveSelect = 1, elementGroup = 2, elementLevel = 33;
constexpr unsigned int insertionSwitch = 20;
constexpr unsigned int fegAttackTime = 92, fegDecay1Time = 93, fegDecay2Time = 94;
// Effect blocks ("param16"): type MSB, LSB, type index, first effect parameter.
constexpr unsigned int msb = 0, lsb = 1, typeIndex = 2, firstParameter = 5;

// Byte position in an older normal voice of a field of element n, counted from 0; offset is
// relative to that element's own start.
std::size_t element(std::size_t n, std::size_t offset) {
    return NormalElementStart + NormalElementSize * n + offset;
}

class VoiceConversionTest : public ConverterFixture {};

// The voice common parameters (index, value) of a converted voice.
void expectCommon(ConvertedVoice& voice,
                  std::initializer_list<std::pair<unsigned int, unsigned int>> expected) {
    for (const auto& [index, value] : expected) {
        EXPECT_EQ(voice.common(index), value) << "common " << index;
    }
}

TEST_F(VoiceConversionTest, ANormalVoiceBecomesEightElementsWithItsNameCategoriesAndCommonValues) {
    // The bytes set below hold distinct values (2, 40, 100, 5, 30), so a value that landed in the
    // wrong common parameter would show. Elements 0 to 3 each take another path through the wave
    // mapping, with the bank at offset 1 and the wave number as a pair at offset 3.
    Record r = normalVoice("Pad/Lead:1", 2, 1);
    r.byte(52, 2).byte(53, 40).byte(83, 100).byte(246, 5).byte(93, 30);
    r.byte(element(0, 1), 0).pair(element(0, 3), 100).byte(element(0, 29), 90);
    r.byte(element(1, 1), 1).pair(element(1, 3), 4);
    r.byte(element(2, 1), 0).pair(element(2, 3), 1936);
    r.byte(element(3, 1), 0).pair(element(3, 3), 7);
    auto voice = convert(&ContentConverter_vst_rack_qx::convertNormalVoice, r.bytes());

    // Both separators, the slash and the colon, become underscores.
    EXPECT_EQ(voice->name(), "Pad_Lead_1");
    EXPECT_EQ(voice->voice().currentVoiceType(), VoiceParameterModel::VoiceType_Normal);
    // Older category 2/1 is the current 1/0; the second category is "none".
    expectCommon(*voice, {{category1Main, 1},
                          {category1Sub, 0},
                          {category2Main, 16},
                          {category2Sub, 0},
                          {knobFunction, 3},
                          {commonPan, 40},
                          {volume, 100},
                          {reverbSend, 30},
                          {controllerSet1Destination, 2},
                          {numberOfElement, 8}});

    // Fatal on purpose, since the loop below reaches for all eight elements.
    ASSERT_EQ(voice->elementCount(), 8u);
    // A preset wave through the table, a user wave plus one, a preset wave beyond the table and
    // one the table cannot map: wave 1. The current specification selects preset waves only,
    // so "Wave Select" is 0 whatever the older bank.
    const unsigned int waves[] = {132, 5, 1, 1};
    // The first four elements arrive switched on, each with its own position as its group; the
    // other four exist but are switched off, so their waves are not checked.
    for (unsigned int n = 0; n < 8; ++n) {
        auto& e = voice->element(n);
        EXPECT_EQ(ConvertedVoice::value(e.param8, elementSwitch), n < 4 ? 1u : 0u) << n;
        if (n < 4) {
            EXPECT_EQ(ConvertedVoice::value(e.param16, 0), waves[n]) << n;
            EXPECT_EQ(ConvertedVoice::value(e.param8, waveSelect), 0u) << n;
            EXPECT_EQ(ConvertedVoice::value(e.param8, elementGroup), n) << n;
        }
    }
    EXPECT_EQ(ConvertedVoice::value(voice->element(0).param8, elementLevel), 90u);
}

TEST_F(VoiceConversionTest, NamesLoseTrailingBlanksAndTheirSeparators) {
    // Leading blanks belong to the name and stay, an empty name stays empty, and inner separators
    // are replaced one for one, so the length does not change.
    const struct {
        std::string older;
        std::string converted;
    } cases[] = {{"Strings", "Strings"}, {"", ""}, {"A/B:C", "A_B_C"}, {"  Lead", "  Lead"}};
    for (const auto& c : cases) {
        EXPECT_EQ(convert(&ContentConverter_vst_rack_qx::convertNormalVoice,
                          normalVoice(c.older, 1, 1).bytes())
                      ->name(),
                  c.converted)
            << c.older;
    }
}

TEST_F(VoiceConversionTest, EffectBlocksTakeTheirConvertedTypesAndParameters) {
    // An older effect block is two type bytes and sixteen two-byte parameters, 34 bytes in all, so
    // offsets 34 and up are the block's own extra bytes. Reverb has two of them and chorus three,
    // which is why the blocks start at 103, 139 and 176.
    Record r = normalVoice("Fx", 1, 0);
    r.effect(103, 1, 8, {10, 20, 30}).byte(103 + 34, 90).byte(103 + 35, 70); // reverb
    r.effect(139, 5, 0, {1, 11, 22, 33}).byte(139 + 36, 44);                 // chorus
    r.effect(176, 9, 0, {});
    r.pair(176 + 2 + 2 * 14, 50); // insertion A, parameter 15
    r.byte(99, 1);
    auto voice = convert(&ContentConverter_vst_rack_qx::convertNormalVoice, r.bytes());

    auto& reverb = voice->multi().reverb;
    EXPECT_EQ(ConvertedVoice::value(reverb.getParam16(), msb), 1u);
    EXPECT_EQ(ConvertedVoice::value(reverb.getParam16(), lsb), 0u);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(ConvertedVoice::value(reverb.getParam16(), firstParameter + i), 10u * (i + 1));
    }
    // The two bytes behind the reverb block, 90 and 70, arrive as 8-bit parameters 0 and 1.
    EXPECT_EQ(ConvertedVoice::value(reverb.getParam8(), 0), 90u);
    EXPECT_EQ(ConvertedVoice::value(reverb.getParam8(), 1), 70u);

    // Older chorus 5/0 is 3/16 with parameters 2 to 4 moved up by one.
    auto& chorus = voice->multi().chorus;
    EXPECT_EQ(ConvertedVoice::value(chorus.getParam16(), msb), 3u);
    EXPECT_EQ(ConvertedVoice::value(chorus.getParam16(), lsb), 16u);
    // The older parameter 2, which holds 11, is now parameter 3. Parameters count from 1 and
    // firstParameter is the index of the first, so parameter 3 is firstParameter + 2.
    EXPECT_EQ(ConvertedVoice::value(chorus.getParam16(), firstParameter + 2), 11u);
    EXPECT_EQ(ConvertedVoice::value(chorus.getParam16(), firstParameter + 3), 22u);
    EXPECT_EQ(ConvertedVoice::value(chorus.getParam16(), firstParameter + 4), 33u);
    EXPECT_EQ(ConvertedVoice::value(chorus.getParam8(), 2), 44u);

    auto& insertion = voice->voice().insertion;
    EXPECT_EQ(ConvertedVoice::value(insertion.param8, 0), 1u);
    EXPECT_EQ(ConvertedVoice::value(insertion.param16, typeIndex), 0u);
    // Insertion A was written as older type 9/0, which becomes 7/32.
    auto& a = insertion.blocks[0].getParam16();
    EXPECT_EQ(ConvertedVoice::value(a, msb), 7u);
    EXPECT_EQ(ConvertedVoice::value(a, lsb), 32u);
    // The converted type's slot 15 (the ratio) holds 0, not the older 50, and keeps it.
    EXPECT_EQ(ConvertedVoice::value(a, firstParameter + 14), 0u);
}

TEST_F(VoiceConversionTest, FilterEnvelopeTimesOfStillSegmentsBecomeZero) {
    // A time becomes zero when the levels at both ends of its segment are equal: attack compares
    // levels 0 and 1, first decay 1 and 2, second decay 2 and 3. There are exceptions: five equal
    // levels or a hold time keep all three times, and with 5, 0, 0, 0, 7 only the first decay is
    // cleared although levels 2 and 3 match as well.
    const struct {
        unsigned int levels[5];
        unsigned int holdTime;
        bool attackZero, decay1Zero, decay2Zero;
    } cases[] = {
        {{10, 10, 10, 10, 10}, 0, false, false, false}, // all levels equal
        {{10, 10, 20, 30, 40}, 0, true, false, false},
        {{10, 10, 10, 30, 0}, 0, true, true, false},
        {{10, 10, 10, 10, 0}, 0, true, true, true},
        {{5, 0, 0, 0, 7}, 0, false, true, false},
        {{5, 9, 0, 0, 7}, 0, false, false, true},
        {{10, 10, 10, 10, 0}, 5, false, false, false}, // a hold time keeps them
    };
    for (const auto& c : cases) {
        Record r = normalVoice("Feg", 1, 0);
        r.byte(element(0, 103), static_cast<std::uint8_t>(c.holdTime));
        // Three different times, none of them zero, so a cleared time cannot be mistaken for a
        // kept one and a swap would show.
        r.byte(element(0, 104), 20).byte(element(0, 105), 30).byte(element(0, 106), 40);
        // The five levels are two-byte values, hence the step of 2 from offset 108 to 116.
        for (unsigned int i = 0; i < 5; ++i) {
            r.pair(element(0, 108 + 2 * i), c.levels[i]);
        }
        auto voice = convert(&ContentConverter_vst_rack_qx::convertNormalVoice, r.bytes());
        auto& e = voice->element(0);
        const unsigned int l = c.levels[0];
        EXPECT_EQ(ConvertedVoice::value(e.param8, fegAttackTime), c.attackZero ? 0u : 20u) << l;
        EXPECT_EQ(ConvertedVoice::value(e.param8, fegDecay1Time), c.decay1Zero ? 0u : 30u) << l;
        EXPECT_EQ(ConvertedVoice::value(e.param8, fegDecay2Time), c.decay2Zero ? 0u : 40u) << l;
    }
}

TEST_F(VoiceConversionTest, BreakPointsArriveInTheOrderWritten) {
    Record r = normalVoice("Bp", 1, 0);
    // Deliberately out of order: a conversion that sorted the points would return 40, 50, 60, 70
    // and fail.
    const unsigned int points[] = {60, 40, 50, 70};
    for (unsigned int i = 0; i < 4; ++i) {
        r.byte(element(0, 45 + i), static_cast<std::uint8_t>(points[i]));
    }
    auto voice = convert(&ContentConverter_vst_rack_qx::convertNormalVoice, r.bytes());
    auto& e = voice->element(0);
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(ConvertedVoice::value(e.param8, 50 + i), points[i]) << i;
    }
}

TEST_F(VoiceConversionTest, TheArpeggioSelectsItsCurrentTypeAmongItsFive) {
    // The selection is the position of the current arpeggio among the five types: 1000 is at
    // position 2 in the first case. In the second, 100 is not among them, so it replaces type 0 in
    // the first slot, which then gives 5741 instead of 6126, and the selection is 0. The third
    // probes the table's end, as 1786 still maps to 6463 but 1787 gives 0.
    const struct {
        unsigned int current;
        unsigned int types[5];
        unsigned int select;
        unsigned int assigned[5];
    } cases[] = {
        // Preset arpeggios through the table.
        {1000, {0, 1, 1000, 2, 100}, 2, {6126, 6127, 2932, 6129, 5741}},
        // None of the five: the current one becomes the first.
        {100, {0, 1, 2, 1000, 1786}, 0, {5741, 6127, 6129, 2932, 6463}},
        // A number beyond the table that is no user arpeggio becomes 0.
        {1787, {0, 0, 0, 0, 1787}, 4, {6126, 6126, 6126, 6126, 0}},
    };
    for (const auto& c : cases) {
        Record r = normalVoice("Arp", 1, 0);
        // The current arpeggio is the pair at 20 and the five types are pairs from 42 on; the
        // other values are unrelated settings that have to survive beside them.
        r.pair(20, c.current).byte(22, 1).byte(23, 2).byte(32, 3).pair(40, 120);
        for (unsigned int i = 0; i < 5; ++i) {
            r.pair(42 + 2 * i, c.types[i]);
        }
        auto voice = convert(&ContentConverter_vst_rack_qx::convertNormalVoice, r.bytes());
        auto& common = voice->arpeggio().common();
        auto& part = *voice->arpeggio().part(0);
        EXPECT_EQ(ConvertedVoice::value(common.param8, 6), c.select) << c.current;
        EXPECT_EQ(ConvertedVoice::value(common.param16, 0), 120u);
        for (unsigned int i = 0; i < 5; ++i) {
            EXPECT_EQ(ConvertedVoice::value(part.param16, i), c.assigned[i]) << c.current << i;
        }
        // The single bytes were written as 1, 2 and 3 but are expected as 1, 2 and 4, so the last
        // one is not a plain copy.
        EXPECT_EQ(ConvertedVoice::value(part.param8, 0), 1u);
        EXPECT_EQ(ConvertedVoice::value(part.param8, 4), 2u);
        EXPECT_EQ(ConvertedVoice::value(part.param8, 13), 4u);
    }
}

TEST_F(VoiceConversionTest, ADrumVoiceBecomesSeventyThreeKeys) {
    Record r = drumVoice("Kit", 13, 0);
    r.byte(82, 110);
    // Same scheme as element(), for the keys of a drum voice: n runs from 0 to 72.
    auto key = [](std::size_t n, std::size_t offset) {
        return DrumKeyStart + DrumKeySize * n + offset;
    };
    // The bank at offset 1 does not mean the same as in a normal voice. There bank 1 was a user
    // wave and 4 became 5; here bank 1 gives wave 1 whatever the number, even 300, and it is bank
    // 2 that turns 4 into 5.
    r.byte(key(0, 0), 1).byte(key(0, 1), 1).pair(key(0, 6), 300).byte(key(0, 11), 20);
    r.byte(key(1, 0), 1).byte(key(1, 1), 0).pair(key(1, 6), 100);
    r.byte(key(72, 0), 1).byte(key(72, 1), 2).pair(key(72, 6), 4).byte(key(72, 19), 99);
    auto voice = convert(&ContentConverter_vst_rack_qx::convertDrumVoice, r.bytes());

    EXPECT_EQ(voice->name(), "Kit");
    EXPECT_EQ(voice->voice().currentVoiceType(), VoiceParameterModel::VoiceType_Drum);
    // Unlike the normal voice above, whose second category is none, the drum voice gets the same
    // pair in both categories: older 13/0 gives 12/4 twice.
    expectCommon(*voice, {{category1Main, 12},
                          {category1Sub, 4},
                          {category2Main, 12},
                          {category2Sub, 4},
                          {volume, 110},
                          {numberOfElement, 73}});
    ASSERT_EQ(voice->elementCount(), 73u);
    // Bank 1 plays wave 1, bank 0 a preset wave through the table, another bank a user wave.
    EXPECT_EQ(ConvertedVoice::value(voice->element(0).param16, 0), 1u);
    EXPECT_EQ(ConvertedVoice::value(voice->element(0).param8, 6), 20u);
    EXPECT_EQ(ConvertedVoice::value(voice->element(1).param16, 0), 132u);
    EXPECT_EQ(ConvertedVoice::value(voice->element(72).param16, 0), 5u);
    // Key 72 is the last one, so its level also proves that the conversion walks the key records
    // to the end with the right stride.
    EXPECT_EQ(ConvertedVoice::value(voice->element(72).param8, elementLevel), 99u);
}

TEST_F(VoiceConversionTest, ASampleVoicePlaysItsWaveOnOneElement) {
    auto voice = convert(&ContentConverter_vst_rack_qx::convertSampleVoice,
                         sampleVoice(9, "256:256:Waveform 0010"));
    // Only the text behind the last colon is the name; the two numbers before it are dropped.
    EXPECT_EQ(voice->name(), "Waveform 0010");
    // The count of elements in use is 1, yet the model still holds eight element nodes, as checked
    // below; the seven spare ones are only switched off.
    EXPECT_EQ(voice->common(numberOfElement), 1u);
    EXPECT_EQ(voice->common(reverbSend), 0u);
    EXPECT_EQ(ConvertedVoice::value(voice->multi().reverb.getParam16(), typeIndex), 0u);
    EXPECT_EQ(ConvertedVoice::value(voice->multi().chorus.getParam16(), typeIndex), 0u);
    ASSERT_EQ(voice->elementCount(), 8u);
    auto& first = voice->element(0);
    // The wave number is taken as it is, 9 for 9, with neither the table nor the plus one of user
    // waves in a normal voice.
    EXPECT_EQ(ConvertedVoice::value(first.param16, 0), 9u);
    EXPECT_EQ(ConvertedVoice::value(first.param8, insertionSwitch), 0u);
    EXPECT_EQ(ConvertedVoice::value(first.param8, elementSwitch), 1u);
    for (unsigned int n = 1; n < 8; ++n) {
        EXPECT_EQ(ConvertedVoice::value(voice->element(n).param8, elementSwitch), 0u) << n;
    }
}

TEST_F(VoiceConversionTest, ASampleVoiceNameWithoutFolderIsTakenWhole) {
    // Without a colon there is nothing to cut, so the search for the separator has to cope with
    // finding none.
    EXPECT_EQ(
        convert(&ContentConverter_vst_rack_qx::convertSampleVoice, sampleVoice(1, "Loop"))->name(),
        "Loop");
}

TEST_F(VoiceConversionTest, RecordsShorterThanTheirLayoutAreRefusedAndWriteNothing) {
    // Normal and drum records are a single byte short, which pins the exact size limit; the sample
    // voice is tried with 5 bytes.
    const struct {
        Conversion conversion;
        std::size_t size;
    } cases[] = {{&ContentConverter_vst_rack_qx::convertNormalVoice, NormalVoiceSize - 1},
                 {&ContentConverter_vst_rack_qx::convertDrumVoice, DrumVoiceSize - 1},
                 {&ContentConverter_vst_rack_qx::convertSampleVoice, 5}};
    for (const auto& c : cases) {
        auto in = dataOf(Bytes(c.size, 0));
        Data out;
        EXPECT_EQ((converter.get()->*c.conversion)(*in, out), ContSrvResult_ReadError) << c.size;
        // The output has to stay empty, not half filled, so that a caller seeing the error has no
        // partial voice to discard.
        EXPECT_EQ(out.getPayloadLength(), 0u) << c.size;
    }
}

} // namespace
} // namespace AppcsTest
