/*
 * Exercises voice parameter rows that accept only a list of values, or a range with a gap, or
 * whose limit depends on another stored value. Tests write through the blocks of the fixture's
 * voice and read back what was stored, while the specs of the same blocks answer for counts,
 * positions, names and single steps. Answers depend on the stored main category and voice type, so
 * a test stores these before it asks. Tests that cover both voice types check the normal voice
 * first and switch to drum afterwards.
 */
#include "cma/tests/support/VoiceModelFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <string>

using namespace CMA_vst_rack_qx;

namespace {

class VoiceValueListsTest : public cma_test::VoiceModelTest {
protected:
    // Writes value and answers what is stored afterwards (the previous value when refused).
    unsigned char writeCommon(unsigned int index, unsigned char value, unsigned char before) {
        // Storing before first makes a refusal visible: the read then returns before. It has to be
        // a value the row takes and differ from value, or refusal and acceptance look alike.
        voice.common.param8.set(before, index, true);
        voice.common.param8.set(value, index, false);
        return common(index);
    }
    // Works on element 4, the same one elementSpec() answers for.
    unsigned char writeElement(unsigned int index, unsigned char value, unsigned char before) {
        voice.element(4)->param8.set(before, index, true);
        voice.element(4)->param8.set(value, index, false);
        return element(4, index);
    }
    unsigned char stepped(ModelSrv_vst_rack_qx::ParameterSpecInterface<unsigned char>& spec,
                          unsigned int index, unsigned char value, bool up) {
        // The spec steps value, this function's own copy, through a reference. The row is not
        // written here, so the start value may differ from the stored one.
        auto& block = voice.common.param8;
        up ? spec.increase(block, index, value) : spec.decrease(block, index, value);
        return value;
    }
    ModelSrv_vst_rack_qx::ParameterSpecInterface<unsigned char>& commonSpec() {
        return *voice.common.param8.getSpec();
    }
    ModelSrv_vst_rack_qx::ParameterSpecInterface<unsigned char>& elementSpec() {
        return *voice.element(4)->param8.getSpec();
    }
};

TEST_F(VoiceValueListsTest, SubCategoryIsLimitedByItsMainCategory) {
    auto& spec = commonSpec();
    voice.common.param8.set(4, 0, false);
    // Main category 4 allows sub categories 0 to 4, so the count is the maximum plus one. Writing
    // 5 is clamped to 4, not refused.
    EXPECT_EQ(spec.maximum(1), 4);
    EXPECT_EQ(spec.sum(1), 5u);
    EXPECT_EQ(writeCommon(1, 5, 0), 4);
    voice.common.param8.set(16, 2, false);
    EXPECT_EQ(spec.maximum(3), 0);
    EXPECT_EQ(spec.sum(3), 1u);
    EXPECT_EQ(spec.maximum(1), 4); // each sub category follows its own main category
}

TEST_F(VoiceValueListsTest, ControllerSourcesTakeOnlyListedValues) {
    auto& spec = commonSpec();
    for (unsigned int row : {39u, 42u, 45u, 48u, 51u, 54u}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(spec.sum(row), 12u);
        // The list runs 0, 1, 3 to 9, 12 to 14, which makes 12 values. A step up from 9 therefore
        // lands on 12 and a step down from 3 on 1, while 14 is the end and stays.
        EXPECT_EQ(stepped(spec, row, 9, true), 12);
        EXPECT_EQ(stepped(spec, row, 14, true), 14);
        EXPECT_EQ(stepped(spec, row, 3, false), 1);
        EXPECT_EQ(writeCommon(row, 2, 1), 1);
        EXPECT_EQ(writeCommon(row, 13, 1), 13);
    }
    // Value 2 is not listed, so the answer is the count 12, one past the last position 11.
    EXPECT_EQ(spec.indexFromValue(39, 2), 12u);
    EXPECT_STREQ(spec.nameFromValue(39, 255, 0, 12), "FootCtrl 2");
}

TEST_F(VoiceValueListsTest, ControllerDestinationsSkipTheirGap) {
    auto& spec = commonSpec();
    for (unsigned int row : {40u, 43u, 46u, 49u, 52u, 55u}) {
        SCOPED_TRACE(row);
        // Accepted values are 0 to 32 and 65 to 101. A write inside the gap, such as 33 or 64,
        // keeps the seeded 7.
        EXPECT_EQ(writeCommon(row, 50, 7), 7);
        EXPECT_EQ(writeCommon(row, 33, 7), 7);
        EXPECT_EQ(writeCommon(row, 64, 7), 7);
        EXPECT_EQ(writeCommon(row, 65, 7), 65);
        EXPECT_EQ(writeCommon(row, 200, 7), 101); // beyond the gap: clamped, not refused
        EXPECT_EQ(stepped(spec, row, 32, true), 65);
        EXPECT_EQ(stepped(spec, row, 65, false), 32);
        EXPECT_EQ(stepped(spec, row, 101, true), 101);
    }
    // Positions 0 to 32 hold the values 0 to 32, so the first value after the gap stands at
    // position 33.
    EXPECT_EQ(spec.indexFromValue(40, 65), 33u);
    EXPECT_EQ(spec.valueFromIndex(40, 33), 65);
    EXPECT_STREQ(spec.nameFromValue(40, 255, 0, 65), "volume");
    EXPECT_STREQ(spec.nameFromValue(40, 255, 0, 101), "Mono/Poly");

    setType(VoiceParameterModel::VoiceType_Drum);
    // The gap stays but the upper part shrinks to 65, 66 and 67: 33 + 3 = 36 positions, the last
    // being 35. Hence 80 is clamped to 67 while 40 is still refused.
    EXPECT_EQ(spec.sum(40), 36u);
    EXPECT_EQ(spec.valueFromIndex(40, 35), 67);
    EXPECT_STREQ(spec.nameFromValue(40, 255, 0, 67), "chorus send");
    EXPECT_EQ(writeCommon(40, 80, 7), 67);
    EXPECT_EQ(writeCommon(40, 40, 7), 7);
    EXPECT_EQ(stepped(spec, 40, 67, true), 67);
}

TEST_F(VoiceValueListsTest, LfoDestinationsSkipTheirGapInANormalVoiceOnly) {
    auto& spec = commonSpec();
    for (unsigned int row : {68u, 70u, 72u}) {
        SCOPED_TRACE(row);
        // 0 to 31 and 64 to 69 give 32 + 6 = 38 values, so 69 stands at position 37.
        EXPECT_EQ(spec.sum(row), 38u);
        EXPECT_EQ(writeCommon(row, 32, 5), 5);
        EXPECT_EQ(writeCommon(row, 63, 5), 5);
        EXPECT_EQ(writeCommon(row, 64, 5), 64);
        EXPECT_EQ(stepped(spec, row, 31, true), 64);
        EXPECT_EQ(stepped(spec, row, 64, false), 31);
    }
    EXPECT_EQ(spec.indexFromValue(68, 69), 37u);
    EXPECT_STREQ(spec.nameFromValue(68, 255, 0, 69), "LFO spd");

    setType(VoiceParameterModel::VoiceType_Drum);
    EXPECT_EQ(spec.sum(68), 0u);
    EXPECT_FALSE(spec.isEnableUpdate(68));
    EXPECT_EQ(spec.indexFromValue(68, 0), 0u);
}

TEST_F(VoiceValueListsTest, LfoTempoSpeedCountsFromItsMinimum) {
    auto& spec = commonSpec();
    // The row holds 5 to 24, hence 20 values. The names count from the minimum: value 24 takes
    // name 24 - 5 = 19, and looking a name up has to add the 5 again.
    EXPECT_EQ(spec.sum(60), 20u);
    EXPECT_STREQ(spec.nameFromValue(60, 255, 0, 5), "16th");
    EXPECT_STREQ(spec.nameFromValue(60, 255, 0, 24), "4th x 64");
    unsigned char value = 0;
    EXPECT_TRUE(spec.valueFromName(60, 255, 0, "4th x 64", &value));
    EXPECT_EQ(value, 24);
}

TEST_F(VoiceValueListsTest, OutputSelectFollowsTheVoiceType) {
    auto& spec = elementSpec();
    EXPECT_EQ(writeElement(21, 5, 0), 0);
    EXPECT_EQ(writeElement(21, 8, 0), 0);
    unsigned char value = 0;
    spec.increase(voice.element(4)->param8, 21, value);
    EXPECT_EQ(value, 0); // the last listed output, far below the row's maximum

    setType(VoiceParameterModel::VoiceType_Drum);
    // The same write of 8 that a normal voice refuses is now accepted. Nothing is listed from 16
    // to 63, so 16 is refused and a step up from 15 goes to 64.
    EXPECT_EQ(writeElement(21, 8, 0), 8);
    EXPECT_EQ(writeElement(21, 16, 0), 0);
    EXPECT_EQ(writeElement(21, 79, 0), 79);
    value = 15;
    spec.increase(voice.element(4)->param8, 21, value);
    EXPECT_EQ(value, 64);
    value = 79;
    spec.increase(voice.element(4)->param8, 21, value);
    EXPECT_EQ(value, 79);
    EXPECT_STREQ(spec.nameFromValue(21, 255, 0, 8), "asL&R");
}

TEST_F(VoiceValueListsTest, FilterTypeTakesListedFiltersWithLongAndShortNames) {
    auto& spec = elementSpec();
    // 22 keeps the seeded 4 as well, instead of being brought down to the listed 21.
    for (unsigned char refused : {9, 18, 20, 22})
        EXPECT_EQ(writeElement(83, refused, 4), 4) << int(refused);
    EXPECT_EQ(writeElement(83, 21, 4), 21);
    EXPECT_EQ(spec.sum(83), 19u);
    EXPECT_STREQ(spec.nameFromIndex(83, 8, 0, 9), "BPFw"); // position 9 holds value 10
    // The second argument chooses between two forms of a name: for position 13, 255 gives the long
    // one and 0 the short one.
    EXPECT_STREQ(spec.nameFromIndex(83, 255, 0, 13), "DualLPF");
    EXPECT_STREQ(spec.nameFromIndex(83, 0, 0, 13), "D LPF");
    EXPECT_STREQ(spec.nameFromValue(83, 255, 0, 21), "thru");
    EXPECT_STREQ(spec.nameFromIndex(10, 255, 0, 2), "key off sound");
    EXPECT_STREQ(spec.nameFromIndex(10, 1, 0, 2), "key off");
    EXPECT_STREQ(spec.nameFromIndex(10, 1, 0, 8), ""); // beyond the values
    // 9 is not listed, so stepping goes from 8 straight to 10 and back.
    unsigned char value = 8;
    spec.increase(voice.element(4)->param8, 83, value);
    EXPECT_EQ(value, 10);
    spec.decrease(voice.element(4)->param8, 83, value);
    EXPECT_EQ(value, 8);

    // A drum key has no filter type: its empty row takes the general rules.
    setType(VoiceParameterModel::VoiceType_Drum);
    EXPECT_EQ(spec.sum(83), 0u);
    EXPECT_STREQ(spec.nameFromIndex(83, 8, 0, 0), "");
}

} // namespace
