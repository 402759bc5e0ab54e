/*
 * Checks what the effect blocks say about their parameters: names, ranges, initial values and the
 * conversion between values, indexes and texts. A block begins with selection elements and
 * continues with effect slots, whose meaning depends on the type the block holds. Tests therefore
 * write a type into the block first and question its spec afterwards. Writes through the block are
 * also read back, to show how they are clamped and how a new type fills the other selection
 * elements.
 */
#include "cma/effects/BlockNode.h"
#include "cma/effects/ChorusNode.h"
#include "cma/effects/EffectDataAssignTables.h"
#include "cma/effects/EffectFamilySpecs.h"
#include "cma/effects/EffectNodelParams.h"
#include "cma/effects/ReverbNode.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace CMA_vst_rack_qx;

namespace {

// The selection elements every effect block starts with, then its first effect parameter.
using Selection = ReverbEffectSpec;
// The indexes come from the reverb spec but are used for the chorus, insertion and insertion L
// blocks as well. Slot n of an effect is element kFirst + n.
constexpr unsigned int kMsb = Selection::kMsb, kLsb = Selection::kLsb, kType = Selection::kType,
                       kCategory = Selection::kCategory, kPreset = Selection::kPreset,
                       kFirst = Selection::kSelectionSum;

class EffectRoot : public cma_test::LocalRoot {
public:
    explicit EffectRoot(EvtSrv_vst_rack_qx::EventPortManager* m) : LocalRoot(m) {
        // The members are constructed before this body runs, so the three nodes exist when they
        // are initialized here.
        start();
        reverb.initialize(true);
        chorus.initialize(true);
        insertion.initialize(true);
    }

    ReverbNode reverb{this, "reverb"};
    ChorusNode chorus{this, "chorus"};
    BlockNode insertion{this, "insertion"};
    // The insertion L block sits in a voice's insertion node without a node of its own.
    InsertionLEffectSpec vocoderSpec;
    // Declared after its spec because it keeps company with that object's address: the spec is
    // constructed first and destroyed last.
    EffectNodelParams<unsigned short> vocoder{this, "param16", &vocoderSpec};
};

class EffectParameterSpecTest : public ::testing::Test {
protected:
    // Selects type of the insertion block and answers its spec.
    InsertionEffectSpec& insertionOfType(unsigned short type) {
        // The type goes in before the spec is used, because the answers follow the block. The
        // returned reference belongs to the same block, so a later change of type changes its
        // answers too.
        root.insertion.getParam16().set(type, kType, false);
        return root.insertion.getSpec();
    }

    // Must stay above root, which receives its address: members are destroyed in reverse order, so
    // the manager outlives root.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    EffectRoot root{&manager};
};

TEST_F(EffectParameterSpecTest, SelectionElementsAnswerForTypesCategoriesAndPresets) {
    auto& spec = root.reverb.getSpec();
    // 21 is the 5 selection elements plus 16 effect slots.
    EXPECT_EQ(spec.parameterSum(), 21u);
    EXPECT_EQ(spec.changeTypeParameterSum(), 5u);
    EXPECT_FALSE(spec.isChangeTypeTriggerParameter(kMsb));
    EXPECT_TRUE(spec.isChangeTypeTriggerParameter(kLsb));
    EXPECT_TRUE(spec.isChangeTypeTriggerParameter(kPreset));
    EXPECT_FALSE(spec.isChangeTypeTriggerParameter(kFirst));

    struct Case {
        unsigned int index;
        const char* name;
        unsigned int sum;
        unsigned short maximum;
        bool named;
    };
    // For the named elements with values, the maximum is the sum less one, as in 10 types numbered
    // 0 to 9, while MSB and LSB give 255 for both. An empty slot has sum 0 and refuses updates,
    // yet it still has names. The blank at the end of "Reverb Time " is part of the name, and the
    // comparison is exact.
    const Case cases[] = {
        {kMsb, "MSB", 255, 255, false},  {kLsb, "LSB", 255, 255, false},
        {kType, "Type", 10, 9, true},    {kCategory, "Category", 2, 1, true},
        {kPreset, "Preset", 5, 4, true}, {kFirst, "Reverb Time ", 70, 69, true},
        {kFirst + 9, "---", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(spec.parameterName(c.index, 255), c.name);
        EXPECT_EQ(spec.sum(c.index), c.sum);
        EXPECT_EQ(spec.maximum(c.index), c.maximum);
        EXPECT_EQ(spec.isNeedConvertName(c.index), c.named);
        EXPECT_EQ(spec.isEnableUpdate(c.index), c.sum != 0);
    }
    EXPECT_STREQ(spec.nameFromValue(kType, 255, 0, 9), "Space Simulator");
    EXPECT_STREQ(spec.nameFromValue(kPreset, 255, 0, 3), "Church");
    EXPECT_STREQ(spec.nameFromValue(kCategory, 255, 0, 1), "Reverb");
    // MSB values have no names, so the text is empty. An empty slot differs: its value reads as
    // four dashes, its parameter name as three.
    EXPECT_STREQ(spec.nameFromIndex(kMsb, 255, 0, 1), "");
    EXPECT_STREQ(spec.nameFromValue(kFirst + 9, 255, 0, 0), "----");

    // Names outside the tables are empty rather than read past them.
    EXPECT_STREQ(spec.typeName(10, 0), "");
    // Presets run from 0 to 4 and categories from 0 to 1, so 5 and 2 are the first indexes past
    // the end, like 10 for the types.
    EXPECT_STREQ(spec.initialName(5, 0), "");
    EXPECT_STREQ(spec.categoryName(2, 255), "");

    auto& chorus = root.chorus.getSpec();
    EXPECT_STREQ(chorus.categoryName(3, 255), "Chorus");
    // The smaller second argument brings a short name. It is not a cut at eight characters, since
    // "Chorus" would have fitted.
    EXPECT_STREQ(chorus.categoryName(3, 8), "Cho");
    unsigned int index = 0;
    EXPECT_TRUE(chorus.indexFromName(kType, 255, 0, "Symphonic", &index));
    EXPECT_EQ(index, 14u);
}

TEST_F(EffectParameterSpecTest, InitialSelectionIsTheInitialTypeWithItsCategory) {
    struct Case {
        ModelSrv_vst_rack_qx::ParameterSpecInterface<unsigned short>* spec;
        unsigned short msb, lsb, type, category;
    };
    // The initial type need not be type 0: reverb starts at type 1 and chorus at type 11. Their
    // bank pairs and categories must match those types, and the preset is 0 in each case.
    const Case cases[] = {
        {&root.reverb.getSpec(), 1, 0, 1, 1},
        {&root.chorus.getSpec(), 3, 0, 11, 3},
        {&root.insertion.getSpec(), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.spec->initial(kMsb), c.msb);
        EXPECT_EQ(c.spec->initial(kLsb), c.lsb);
        EXPECT_EQ(c.spec->initial(kType), c.type);
        EXPECT_EQ(c.spec->initial(kCategory), c.category);
        EXPECT_EQ(c.spec->initial(kPreset), 0);
    }
}

TEST_F(EffectParameterSpecTest, TimesAreShownInTenthsOfMilliseconds) {
    auto& spec = insertionOfType(9); // "Delay LR"
    EXPECT_STREQ(spec.parameterName(kFirst, 255), "Delay Time L");
    EXPECT_TRUE(spec.isNeedConvertName(kFirst));
    // The index counts from the lowest value, 1, so it is one less than the value. The text uses
    // the value itself: 16383 tenths give 1638.3ms.
    EXPECT_EQ(spec.indexFromValue(kFirst, 16383), 16382u);
    EXPECT_STREQ(spec.nameFromValue(kFirst, 255, 0, 16383), "1638.3ms");
    EXPECT_STREQ(spec.nameFromValue(kFirst, 255, 0, 1), "0.1ms");

    // The text lives in the block's buffer: copy it before asking again.
    const std::string first = spec.nameFromValue(kFirst, 255, 0, 250);
    // Called just to overwrite the buffer. A kept pointer could now show this slot's text, but the
    // string copy still reads 25.0ms.
    spec.nameFromValue(kFirst + 1, 255, 0, 99);
    EXPECT_EQ(first, "25.0ms");

    unsigned short value = 0;
    EXPECT_TRUE(spec.valueFromName(kFirst + 1, 255, 0, "12.5ms", &value));
    EXPECT_EQ(value, 125);
}

TEST_F(EffectParameterSpecTest, ValueNamesAreIndexedByTheValueItself) {
    auto& spec = root.reverb.getSpec();
    const unsigned int lpf = kFirst + 4;
    EXPECT_STREQ(spec.parameterName(lpf, 255), "LPF Cutoff");
    EXPECT_EQ(spec.minimum(lpf), 34);
    // The center equals the minimum, not the midpoint of the range.
    EXPECT_EQ(spec.center(lpf), 34);
    EXPECT_EQ(spec.indexFromValue(lpf, 34), 0u);
    EXPECT_STREQ(spec.nameFromValue(lpf, 255, 0, 34), "1.0kHz");
    // The table is read at 60, the value, and not at 26, its index above the minimum of 34. The
    // conversion back adds the minimum again: 26 + 34 = 60.
    EXPECT_STREQ(spec.nameFromValue(lpf, 255, 0, 60), effectDataAssignTable3[60]);
    EXPECT_EQ(spec.valueFromIndex(lpf, 26), 60);
}

TEST_F(EffectParameterSpecTest, EffectParametersAreClampedToTheCurrentType) {
    auto& block = root.reverb.getParam16();
    // Values outside the range are moved to the nearer limit, not rejected: 200 is stored as 60,
    // and 3 as 34.
    block.set(200, kFirst + 4, false); // LPF Cutoff 34 to 60
    unsigned short value = 0;
    block.get(value, kFirst + 4, false);
    EXPECT_EQ(value, 60);
    block.set(3, kFirst + 4, false);
    block.get(value, kFirst + 4, false);
    EXPECT_EQ(value, 34);
    // An empty slot has no range of its own, so whatever is written reads back as 0.
    block.set(5, kFirst + 12, true); // an empty slot
    block.get(value, kFirst + 12, false);
    EXPECT_EQ(value, 0);
    block.set(300, kMsb, false);
    block.get(value, kMsb, false);
    EXPECT_EQ(value, 255);
}

TEST_F(EffectParameterSpecTest, PresetValuesOfAnotherTypeAreFoundByItsBankPair) {
    auto& spec = root.insertion.getSpec(); // the block holds "Thru"
    // Basic preset values of the reverb type with bank pair 1, 0, slot by slot. The tenth slot is
    // empty and gives 0.
    const unsigned short basic[] = {32, 10, 43, 13, 49, 29, 8, 7, 55};
    auto& reverb = root.reverb.getSpec();
    for (unsigned int i = 0; i < 9; ++i)
        EXPECT_EQ(reverb.initial(kFirst + i, 1, 0, 0), basic[i]);
    EXPECT_EQ(reverb.initial(kFirst + 9, 1, 0, 0), 0);
    EXPECT_EQ(reverb.initial(kFirst, 1, 0, 99), 0); // no such preset
    // The pair 8, 0 belongs to type 32, as the search below shows, but for a selection element the
    // pair is ignored and the block's own initial type 0 is returned.
    EXPECT_EQ(spec.initial(kType, 8, 0, 0), 0);     // selection elements: the block's own
    EXPECT_EQ(spec.searchType(8, 0), 32u);
    EXPECT_EQ(spec.searchCategory(32), 8u);
    // An unknown type gives 0, which is also the MSB of type 0, so the result alone does not tell
    // the two apart.
    EXPECT_EQ(spec.searchBankMsb(99), 0u);
}

TEST_F(EffectParameterSpecTest, InsertionLBlockHasThirtyTwoSlots) {
    auto& block = root.vocoder;
    // Stops the test on a wrong size, since later checks rely on 5 selection elements plus 32
    // slots.
    ASSERT_EQ(block.getElementSum(), 37u);
    // Writing the type by itself is enough to fill in the bank pair, category and preset that are
    // read next.
    block.set(1, kType, false);
    unsigned short v = 0;
    const unsigned short selection[] = {13, 96, 1, 1, 0};
    for (unsigned int i = 0; i < 5; ++i) {
        block.get(v, i, false);
        EXPECT_EQ(v, selection[i]) << i;
    }
    auto& spec = root.vocoderSpec;
    EXPECT_STREQ(spec.typeName(1, 0), "Vocoder");
    EXPECT_STREQ(spec.initialName(0, 0), "Basic");
    EXPECT_STREQ(spec.categoryName(1, 255), "Misc");
    EXPECT_STREQ(spec.parameterName(kFirst + 23, 255), "BPF10 Gain");
    // Slot 23 is the last one the Vocoder uses. Slot 24 exists in the block but has no effect,
    // while 37 lies just past its end.
    EXPECT_FALSE(spec.isEffective(kFirst + 24));
    EXPECT_FALSE(spec.isEffective(37));
    EXPECT_STREQ(spec.nameFromValue(kFirst + 6, 255, 0, 0), "---"); // "HPF Freq"

    // Going back to type 0 also changes what the spec answers: preset 0, "Basic" a moment ago, now
    // has the placeholder name.
    block.set(0, kType, false);
    EXPECT_STREQ(spec.initialName(0, 0), "---");
    block.get(v, kMsb, false);
    EXPECT_EQ(v, 0);
}

} // namespace
