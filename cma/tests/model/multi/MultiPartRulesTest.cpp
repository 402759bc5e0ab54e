/*
 * Checks the rules that tie multi parameters to one another or to a list of allowed values. It
 * covers the limit of eight insertions, parameters that take listed values alone, the sub category
 * bounded by the main category, output names that depend on the selected voice, and the naming of
 * program numbers. The tests write through the parameter blocks and read back the stored value,
 * the name from the block's specification or the recorded updates. Those that depend on stored
 * values initialize first, which leaves the insertions of parts 0 to 7 on.
 */
#include "cma/tests/support/MultiModelFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <string>

using namespace CMA_vst_rack_qx;
using cma_test::MultiModelTest;
using ModelSrv_vst_rack_qx::StringFormat_Void;
using ModelSrv_vst_rack_qx::StringFormat_WithUnit;

namespace {
// Index of the insertion switch in a part's byte block.
constexpr unsigned int kInsertion = 54;
}

TEST_F(MultiModelTest, NinthInsertionIsRefusedSilently) {
    model.initialize(true);
    // Watched after initialize, so a recorded update can come just from the writes below.
    auto* ninth = watch(part(8).param8);

    part(8).param8.set(1, kInsertion, false);
    EXPECT_EQ(valueOf(part(8).param8, kInsertion), 0);
    EXPECT_TRUE(ninth->values.empty());
    EXPECT_EQ(model.insertionCount(), 8u);

    // Frees a place, so the write refused above is now accepted and sent exactly once.
    part(3).param8.set(0, kInsertion, false);
    EXPECT_EQ(model.insertionCount(), 7u);
    part(8).param8.set(1, kInsertion, false);
    EXPECT_EQ(valueOf(part(8).param8, kInsertion), 1);
    ASSERT_EQ(ninth->values.size(), 1u);
    EXPECT_EQ(ninth->values[0].second, 1);
    EXPECT_EQ(model.insertionCount(), 8u);

    // Writing the stored value again, even forced, does not count twice.
    part(8).param8.set(1, kInsertion, true);
    // The real change takes the count from 8 to 7; the forced repeat of 0 must not take it to 6.
    part(8).param8.set(0, kInsertion, false);
    part(8).param8.set(0, kInsertion, true);
    EXPECT_EQ(model.insertionCount(), 7u);
}

// A value other than on or off switches the insertion off, and the count follows so that the
// limit of eight still holds.
TEST_F(MultiModelTest, OtherInsertionValuesSwitchOff) {
    model.initialize(true);
    // Part 0 is on, so the 5 counts as switching it off: 8 becomes 7.
    part(0).param8.set(5, kInsertion, false);
    EXPECT_EQ(valueOf(part(0).param8, kInsertion), 0);
    EXPECT_EQ(model.insertionCount(), 7u);
    // Part 9 is already off, so the same value changes nothing and the count stays at 7.
    part(9).param8.set(5, kInsertion, false);
    EXPECT_EQ(valueOf(part(9).param8, kInsertion), 0);
    EXPECT_EQ(model.insertionCount(), 7u);

    // Seven are on, so one place is left: part 9 takes it and part 10 is refused.
    part(9).param8.set(1, kInsertion, false);
    part(10).param8.set(1, kInsertion, false);
    EXPECT_EQ(valueOf(part(9).param8, kInsertion), 1);
    EXPECT_EQ(valueOf(part(10).param8, kInsertion), 0);
}

TEST_F(MultiModelTest, ListedParametersTakeOnlyTheirValues) {
    model.initialize(true);
    struct Case {
        const char* what;
        ModelParams<unsigned char>* block;
        unsigned int index;
        unsigned char value;
        bool accepted;
        const char* name; // of the stored value when accepted
    };
    // A value missing from the list leaves the old one in place and is not clamped: 16 is refused
    // although 15 and 127 are valid. The two audio-input parts have different lists at index 6, as
    // 112 is accepted by part 0 and refused by part 1.
    const Case cases[] = {
        {"receive channel 16", &part(4).param8, 1, 16, false, nullptr},
        {"receive channel off", &part(4).param8, 1, 127, true, "off"},
        {"receive channel 16th", &part(4).param8, 1, 15, true, "16"},
        {"output 16", &part(4).param8, 23, 16, false, nullptr},
        {"output asL", &part(4).param8, 23, 64, true, "asL"},
        {"output last", &part(4).param8, 23, 127, true, "L&R"},
        {"hBus input ins L", &model.audioInputPart(1)->param8, 6, 112, false, nullptr},
        {"hBus input m14", &model.audioInputPart(1)->param8, 6, 79, true, "m14"},
        {"A/D input ins L", &model.audioInputPart(0)->param8, 6, 112, true, "ins L"},
        {"A/D input 127", &model.audioInputPart(0)->param8, 6, 127, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each row, since an accepted value from an earlier row stays stored in the
        // same block.
        const unsigned char before = valueOf(*c.block, c.index);
        c.block->set(c.value, c.index, false);
        EXPECT_EQ(valueOf(*c.block, c.index), c.accepted ? c.value : before);
        if (c.accepted)
            EXPECT_EQ(nameOf(*c.block, c.index), c.name);
    }
}

TEST_F(MultiModelTest, ListedParametersStepToTheirNeighbours) {
    model.initialize(true);
    auto& block = part(0).param8;
    block.set(15, 23, false);
    // Stepping moves along the list and not by one: the entry after 15 is 64, and dec returns to
    // 15 across the same gap.
    block.inc(23, false);
    EXPECT_EQ(valueOf(block, 23), 64);
    block.dec(23, false);
    EXPECT_EQ(valueOf(block, 23), 15);
    block.set(15, 1, false);
    block.inc(1, false);
    EXPECT_EQ(valueOf(block, 1), 127);
    // 127 is the last entry, so a further step stays there and does not wrap to channel 0.
    block.inc(1, false);
    EXPECT_EQ(valueOf(block, 1), 127);

    auto& hBus = model.audioInputPart(1)->param8;
    // maximum() and sum() take no index and answer for the current one, so it has to be set first.
    hBus.setCurrentIndex(6);
    unsigned char maximum = 0;
    hBus.maximum(maximum);
    EXPECT_EQ(maximum, 79);
    EXPECT_EQ(hBus.sum(), 25u);
    hBus.set(79, 6, false);
    hBus.inc(6, false);
    EXPECT_EQ(valueOf(hBus, 6), 79);

    auto& aD = model.audioInputPart(0)->param8;
    aD.setCurrentIndex(6);
    aD.maximum(maximum);
    EXPECT_EQ(maximum, 112);
    // One entry more than the other part's 25: the additional 112 after 79, which is why inc from
    // 79 moves here and stays put there.
    EXPECT_EQ(aD.sum(), 26u);
    aD.set(79, 6, false);
    aD.inc(6, false);
    EXPECT_EQ(valueOf(aD, 6), 112);
}

TEST_F(MultiModelTest, SubCategoryFollowsTheMainCategory) {
    model.initialize(true);
    auto& common = model.common.param8;
    struct Case {
        unsigned char main, sub, stored, sum;
    };
    // The highest sub category is one less than the sum for its main category: with main 4 the sum
    // is 4, so 7 is stored as 3. With main 7 there is a single entry and 2 becomes 0.
    const Case cases[] = {{4, 7, 3, 4}, {5, 11, 11, 12}, {0, 9, 8, 9}, {7, 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.main));
        // The main category goes first because it sets the bound for the sub category written
        // next.
        common.set(c.main, 0, false);
        common.set(c.sub, 1, false);
        EXPECT_EQ(valueOf(common, 1), c.stored);
        common.setCurrentIndex(1);
        EXPECT_EQ(common.sum(), c.sum);
    }
}

TEST_F(MultiModelTest, OutputNamesFollowTheVoiceType) {
    model.initialize(true);
    auto* spec = part(9).param8.getSpec();
    struct Case {
        unsigned char msb, lsb;
        const char* last;
    };
    const Case cases[] = {{127, 0, "drum"}, {63, 32, "drum"}, {63, 40, "drum"},
                          {63, 0, "L&R"},   {0, 0, "L&R"},    {63, 60, "L&R"}};
    for (const Case& c : cases) {
        // The specification is fetched once before the loop, so the names have to follow the
        // part's voice at the time of each call.
        selectVoice(9, c.msb, c.lsb, 0);
        EXPECT_STREQ(spec->nameFromIndex(23, 255, StringFormat_Void, 25), c.last)
            << int(c.msb) << "/" << int(c.lsb);
        // Just the entry at position 25 changes its name with the voice; position 9 reads "asL"
        // for drum and normal banks alike.
        EXPECT_STREQ(spec->nameFromIndex(23, 255, StringFormat_Void, 9), "asL");
    }
    // The other parts keep their own voice types.
    EXPECT_STREQ(part(8).param8.getSpec()->nameFromIndex(23, 255, StringFormat_Void, 25), "L&R");
}

TEST_F(MultiModelTest, ProgramNumbersAreNamedWithOrWithoutUnit) {
    auto* spec = part(0).voice.getSpec();
    EXPECT_STREQ(spec->nameFromIndex(2, 255, StringFormat_Void, 0), "001");
    // The unit has a letter for each group of 16 programs and a position within it, both counted
    // from the start. Program 17 is 16 + 1, so it is the second of group B and shows as 018(B02);
    // 127 is 7 * 16 + 15 and gives H16.
    EXPECT_STREQ(spec->nameFromIndex(2, 255, StringFormat_WithUnit, 0), "001(A01)");
    EXPECT_STREQ(spec->nameFromIndex(2, 255, StringFormat_WithUnit, 127), "128(H16)");
    EXPECT_STREQ(spec->nameFromValue(2, 255, StringFormat_WithUnit, 17), "018(B02)");
    // The trailing space is part of the name and is compared exactly.
    EXPECT_STREQ(spec->parameterName(0, 255), "Bank Select Msb ");
}
