/*
 * Checks how the selection elements of an effect block (bank MSB, bank LSB, type, category and
 * preset) pull each other and the effect parameters along when one of them is written. The tests
 * write single elements through a node's 16-bit leaf, read the whole leaf back with valuesOf and
 * mostly compare it with presetImage, which builds the expected contents from the node's own spec.
 * The fixture builds a new model for each test, so edits do not carry over. Forwarding to a
 * subscriber, resets and a save and load round trip are covered as well.
 */
#include "cma/effects/BlockNode.h"
#include "cma/effects/ChorusNode.h"
#include "cma/effects/EffectFamilySpecs.h"
#include "cma/effects/MasterEffectNode.h"
#include "cma/effects/ReverbNode.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelNodeArray.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace CMA_vst_rack_qx;

namespace {

// The selection elements every effect block starts with, then its first effect parameter.
using Selection = ReverbEffectSpec;
// These are element positions in a block; presetImage lists its first five values in the same
// order. kFirst is 5, so effect slot n sits at element n + 4.
constexpr unsigned int kMsb = Selection::kMsb, kLsb = Selection::kLsb, kType = Selection::kType,
                       kCategory = Selection::kCategory, kPreset = Selection::kPreset,
                       kFirst = Selection::kSelectionSum;

// A served model with one block of every family, reset as their owners reset them.
class EffectRoot : public cma_test::LocalRoot {
public:
    // The node members are constructed before this body runs, so the resets find the whole tree in
    // place.
    explicit EffectRoot(EvtSrv_vst_rack_qx::EventPortManager* m) : LocalRoot(m) {
        start();
        reverb.initialize(true);
        chorus.initialize(true);
        masterEffect.initialize(true);
        for (unsigned int i = 0; i < blocks.getCount(); ++i)
            blocks[i].initialize(true);
    }

    ReverbNode reverb{this, "reverb"};
    ChorusNode chorus{this, "chorus"};
    MasterEffectNode masterEffect{this, "masterEffect"};
    ModelSrv_vst_rack_qx::ModelNodeArray<BlockNode, 0> blocks{this, "blocks", 2};
};

// Reads every element, so one comparison also catches an element that changed when it should not
// have.
template <typename Leaf> std::vector<unsigned short> valuesOf(Leaf& leaf) {
    std::vector<unsigned short> out(leaf.getElementSum());
    for (unsigned int i = 0; i < out.size(); ++i)
        leaf.get(out[i], i, false);
    return out;
}

// The values a block holds once preset of type is loaded.
template <typename Spec>
std::vector<unsigned short> presetImage(Spec& spec, unsigned int type, unsigned int preset,
                                        unsigned int category) {
    // The bank bytes are looked up from the type, so the image carries the type's own pair and not
    // one that a test wrote. The category comes from the caller and is therefore checked
    // independently of the spec.
    std::vector<unsigned short> out{
        static_cast<unsigned short>(spec.searchBankMsb(type)),
        static_cast<unsigned short>(spec.searchBankLsb(type)), static_cast<unsigned short>(type),
        static_cast<unsigned short>(category), static_cast<unsigned short>(preset)};
    for (unsigned int i = kFirst; i < spec.parameterSum(); ++i)
        out.push_back(spec.initial(i, static_cast<unsigned char>(spec.searchBankMsb(type)),
                                   static_cast<unsigned char>(spec.searchBankLsb(type)), preset));
    return out;
}

class EffectTypeChainTest : public ::testing::Test {
protected:
    // The root is given the manager's address, so the manager is declared first: it is constructed
    // earlier and destroyed later.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    EffectRoot root{&manager};
};

TEST_F(EffectTypeChainTest, NodesStartWithTheirInitialTypeAndFirstPreset) {
    auto& reverb = root.reverb.getParam16();
    // After the spec come type, preset and category: the reverb starts at type 1 in category 1,
    // the chorus at type 11 in category 3.
    EXPECT_EQ(valuesOf(reverb), presetImage(root.reverb.getSpec(), 1, 0, 1));
    EXPECT_EQ(valuesOf(reverb)[kFirst], 32); // ORB-7 Hall "Basic"
    EXPECT_EQ(valuesOf(root.chorus.getParam16()), presetImage(root.chorus.getSpec(), 11, 0, 3));
    EXPECT_EQ(valuesOf(root.masterEffect.getParam16()),
              presetImage(root.masterEffect.getSpec(), 3, 0, 2));
    EXPECT_EQ(valuesOf(root.blocks[1].getParam16()),
              presetImage(root.blocks[1].getSpec(), 0, 0, 0));

    unsigned char value = 0;
    root.reverb.getParam8().get(value, 0, false);
    EXPECT_EQ(value, 64);
    root.chorus.getParam8().get(value, 0, false);
    EXPECT_EQ(value, 96);
}

TEST_F(EffectTypeChainTest, ChoosingATypeMovesCategoryBankAndLoadsItsFirstPreset) {
    auto& block = root.blocks[0].getParam16();
    // Only the type is written; bank pair 8/0, category 8 and the values of preset 0 must follow
    // from it.
    block.set(32, kType, false);
    auto values = valuesOf(block);
    EXPECT_EQ(values, presetImage(root.blocks[0].getSpec(), 32, 0, 8));
    EXPECT_EQ(values[kMsb], 8);
    EXPECT_EQ(values[kLsb], 0);
    EXPECT_STREQ(root.blocks[0].getSpec().typeName(values[kType], 0), "ZLM Compressor 418");
    EXPECT_STREQ(root.blocks[0].getSpec().initialName(0, 0), "Basic");
}

TEST_F(EffectTypeChainTest, BankPairSelectsTheTypeWhenTheLsbArrives) {
    auto& block = root.reverb.getParam16();
    block.set(0, kMsb, false); // MSB alone changes nothing else
    EXPECT_EQ(valuesOf(block)[kType], 1);
    block.set(1, kMsb, false);
    // MSB 1 is already stored, so this LSB completes the pair 1/16, which belongs to type 4.
    block.set(16, kLsb, false);
    EXPECT_EQ(valuesOf(block), presetImage(root.reverb.getSpec(), 4, 0, 1)); // "ORB-7 Room"

    // A pair that no type has selects type 0 with its own pair.
    block.set(99, kLsb, false);
    // The image holds the bank bytes of type 0, so the 99 just written must have been replaced.
    EXPECT_EQ(valuesOf(block), presetImage(root.reverb.getSpec(), 0, 0, 0));
    EXPECT_STREQ(root.reverb.getSpec().typeName(0, 0), "No Effect");
}

TEST_F(EffectTypeChainTest, CategoryOfAnotherTypeSelectsItsFirstType) {
    auto& block = root.chorus.getParam16();
    block.set(5, kType, false);
    const auto before = valuesOf(block);
    EXPECT_EQ(before[kCategory], 2);
    // Type 5 already lies in category 2, so even a forced write has to leave type 5 selected.
    block.set(2, kCategory, true); // the category of the current type
    EXPECT_EQ(valuesOf(block), before);
    block.set(3, kCategory, false);
    EXPECT_EQ(valuesOf(block), presetImage(root.chorus.getSpec(), 11, 0, 3)); // "G Chorus"
}

TEST_F(EffectTypeChainTest, PresetLoadsItsValuesAndIsClampedToTheType) {
    auto& block = root.reverb.getParam16();
    block.set(3, kPreset, false);
    EXPECT_EQ(valuesOf(block), presetImage(root.reverb.getSpec(), 1, 3, 1));
    EXPECT_STREQ(root.reverb.getSpec().initialName(3, 0), "Church");
    // The presets of this type run from 0 to 4, so 9 becomes 4. The stored element must read 4
    // too, because the image includes the preset number.
    block.set(9, kPreset, false);
    EXPECT_EQ(valuesOf(block), presetImage(root.reverb.getSpec(), 1, 4, 1));
    EXPECT_STREQ(root.reverb.getSpec().initialName(4, 0), "Bright Hall");
}

TEST_F(EffectTypeChainTest, TypeAndCategoryBeyondTheirTablesAreRefused) {
    auto& block = root.blocks[0].getParam16();
    const auto before = valuesOf(block);
    // Types run from 0 to 53 and categories from 0 to 12 here, so 54 and 13 are the first values
    // past the end. Force is set to show that it does not override the range check.
    block.set(54, kType, true);
    EXPECT_EQ(valuesOf(block), before);
    block.set(13, kCategory, true);
    EXPECT_EQ(valuesOf(block), before);
    root.reverb.getParam16().set(7, kCategory, true);
    EXPECT_EQ(valuesOf(root.reverb.getParam16())[kCategory], 1);
}

TEST_F(EffectTypeChainTest, WithInitAtChangeTypeOffOnlyTypeAndCategoryFollow) {
    auto& block = root.reverb.getParam16();
    block.set(2, kPreset, false);
    // Preset 2 and this edited value are markers that would reveal an unwanted preset load.
    block.set(7, kFirst + 1, false);
    auto expected = valuesOf(block);
    root.reverb.getSpec().enableInitAtChangeType(false);
    // Types 1 and 4 both lie in category 1, so the category element stays as it is until type 0 is
    // chosen below.
    block.set(16, kLsb, false); // MSB 1, LSB 16: "ORB-7 Room"
    expected[kLsb] = 16;
    expected[kType] = 4;
    EXPECT_EQ(valuesOf(block), expected);

    block.set(0, kType, false); // the bank pair does not follow the type
    expected[kType] = 0;
    expected[kCategory] = 0;
    EXPECT_EQ(valuesOf(block), expected);
    block.set(0, kPreset, true); // a preset is only stored
    expected[kPreset] = 0;
    EXPECT_EQ(valuesOf(block), expected);

    root.reverb.getSpec().enableInitAtChangeType(true);
    block.set(3, kType, false);
    EXPECT_EQ(valuesOf(block), presetImage(root.reverb.getSpec(), 3, 0, 1));
}

TEST_F(EffectTypeChainTest, PresetLoadForwardsEveryParameterInUseAndOneInitialize) {
    auto& block = root.reverb.getParam16();
    cma_test::RecordingUpdater<unsigned short> updater;
    block.subscribe(&updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    block.set(0, kPreset, true); // the same preset again, with force

    std::vector<unsigned int> indexes;
    for (const auto& [index, value] : updater.values)
        indexes.push_back(index);
    // "ORB-7 Hall" uses slots 1 to 9: elements 5 to 13; the empty slots are not forwarded.
    EXPECT_EQ(indexes, (std::vector<unsigned int>{kPreset, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Ten elements are forwarded, yet the subscriber gets a single initialization for the whole
    // load.
    EXPECT_EQ(updater.initializations, 1);
    // The updater is a local that dies before the fixture's model, so the subscription must not
    // outlive this test body.
    block.unsubscribe(nullptr, false);
}

TEST_F(EffectTypeChainTest, ResetWithoutForceKeepsABlockThatHasTheInitialBankPair) {
    auto& block = root.reverb.getParam16();
    block.set(2, kPreset, false);
    block.set(9, kFirst, false);
    const auto edited = valuesOf(block);
    // The edits touched only the preset and a parameter, so the bank pair is still the initial one
    // and the unforced reset must keep them.
    root.reverb.initialize(false);
    EXPECT_EQ(valuesOf(block), edited);
    root.reverb.initialize(true);
    EXPECT_EQ(valuesOf(block), presetImage(root.reverb.getSpec(), 1, 0, 1));
}

TEST_F(EffectTypeChainTest, MasterEffectBankPairWithoutTypeSelectsDelayLrStereo) {
    auto& block = root.masterEffect.getParam16();
    block.set(1, kMsb, false);
    // Pair 1/99 matches no type, so type 0 is chosen as for the reverb, but here type 0 is a real
    // effect.
    block.set(99, kLsb, false);
    EXPECT_EQ(valuesOf(block), presetImage(root.masterEffect.getSpec(), 0, 0, 0));
    EXPECT_STREQ(root.masterEffect.getSpec().typeName(0, 0), "Delay LR Stereo");
}

TEST_F(EffectTypeChainTest, StoredBlockOfAnotherTypeLoadsAsItWasSaved) {
    auto& block = root.reverb.getParam16();
    block.set(9, kType, false); // "Space Simulator"
    block.set(2, kPreset, false);
    // Both edits follow the preset write, since loading a preset would overwrite them. They hit
    // the last slot (element 20) and the first (element 5).
    block.set(3, kFirst + 15, false);
    block.set(50, kFirst, false);
    const auto saved = valuesOf(block);
    std::ostringstream out;
    ASSERT_EQ(block.save(out, ModelSrv_vst_rack_qx::ModelPartIndex_All),
              ModelSrv_vst_rack_qx::ModelResult_Success);

    for (bool force : {false, true}) {
        // Moving to type 0 makes the load change the type again. Restoring the stored type and
        // preset must not leave preset values in place of the stored edits, with or without force.
        block.set(0, kType, false);
        ASSERT_NE(valuesOf(block), saved);
        std::istringstream in(out.str());
        EXPECT_EQ(block.load(in, force, ModelSrv_vst_rack_qx::ModelPartIndex_All),
                  ModelSrv_vst_rack_qx::ModelResult_Success);
        EXPECT_EQ(valuesOf(block), saved) << out.str();
    }
}

} // namespace
