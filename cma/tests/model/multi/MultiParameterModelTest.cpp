/*
 * Checks the multi model as a whole: the shape of its tree, the initial values, the model-wide
 * update and reflect switches, bank lookup, and saving and loading as text. Most tests initialize
 * the fixture's model, change single parameters by index and compare the outcome with the
 * specification tables or with recorded updates. The part parameter at index 54 is the insertion
 * switch; at most eight parts can have it on, and the model keeps a running count that the tests
 * check next to the stored values.
 */
#include "cma/effects/EffectParam8Specs.h"
#include "cma/model/multi/MultiParamSpecs.h"
#include "cma/tests/support/MultiModelFixture.h"
#include "cma/tests/support/SpecDigest.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using cma_test::MultiModelTest;

namespace {

std::vector<std::string> childNames(ModelSrv_vst_rack_qx::ModelPart& node) {
    std::vector<std::string> names;
    node.getChildNames(names);
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST_F(MultiModelTest, TreeHoldsItsNodesInImageOrder) {
    EXPECT_EQ(childNames(model), (Names{"common", "reverb", "chorus", "insertion", "masterEq",
                                        "masterEffect", "parts", "audioInputParts"}));
    EXPECT_EQ(childNames(model.common), (Names{"name", "param8"}));
    EXPECT_EQ(model.common.param8.getElementSum(), 41u);
    // 21 bytes is also the size of the character buffers the tests below read the name into.
    EXPECT_EQ(model.common.name.getMemorySize(0), 21u);

    // These three effects carry a word block and a byte block. The insertion blocks have just the
    // word block and the master EQ just the byte block, so they are checked apart.
    const std::vector<ModelSrv_vst_rack_qx::ModelNode*> effects = {&model.reverb, &model.chorus,
                                                                   &model.masterEffect};
    for (ModelSrv_vst_rack_qx::ModelNode* effect : effects)
        EXPECT_EQ(childNames(*effect), (Names{"param16", "param8"}));
    EXPECT_EQ(model.chorus.getParam8().getElementSum(), 3u);
    EXPECT_EQ(childNames(model.insertion), (Names{"blocks"}));
    ASSERT_EQ(model.insertion.blocks.getCount(), 2u);
    EXPECT_EQ(model.insertion.block(1)->getId(), 1u);
    EXPECT_EQ(model.insertion.block(2), nullptr);
    EXPECT_EQ(childNames(*model.insertion.block(0)), (Names{"param16"}));
    EXPECT_EQ(model.insertion.block(0)->getParam16().getElementSum(), 21u);
    EXPECT_EQ(childNames(model.masterEq), (Names{"param8"}));
    EXPECT_EQ(model.masterEq.getParam8().getElementSum(), 18u);

    EXPECT_EQ(model.partSum, 16u);
    EXPECT_EQ(model.audioInputPartSum, 2u);
    EXPECT_EQ(model.insBlockSum, 2u);
    ASSERT_EQ(model.parts.getCount(), 16u);
    for (unsigned int p = 0; p < 16; ++p) {
        EXPECT_EQ(part(p).getId(), p);
        EXPECT_EQ(childNames(part(p)), (Names{"voice", "eq", "param8"}));
    }
    EXPECT_EQ(part(0).voice.getElementSum(), 3u);
    EXPECT_EQ(childNames(part(0).eq), (Names{"param8"}));
    EXPECT_EQ(part(0).eq.param8.getElementSum(), 7u);
    EXPECT_EQ(part(0).param8.getElementSum(), 55u);
    EXPECT_EQ(model.part(16), nullptr);

    ASSERT_EQ(model.audioInputParts.getCount(), 2u);
    EXPECT_EQ(model.audioInputPart(1)->getId(), 1u);
    EXPECT_EQ(model.audioInputPart(1)->param8.getElementSum(), 8u);
    EXPECT_EQ(model.audioInputPart(2), nullptr);

    // Nothing has been switched on before initialize; afterwards the count is 8.
    EXPECT_EQ(model.insertionCount(), 0u);
    EXPECT_TRUE(part(3).param8.isUpdateEnabled());
    EXPECT_FALSE(part(3).param8.isReflectEnabled());
}

// The tables the model is compared with below, against their rows as the documentation lists
// them (digest of every row).
TEST(MultiModelSizes, SpecificationTablesHoldTheDocumentedRows) {
    // The tests below index these tables with the literal counts 41 and 55, so a table that
    // changes length has to be followed there too.
    EXPECT_EQ(std::size(multiCommonParam8Spec), 41u);
    EXPECT_EQ(std::size(multiPartParam8Spec), 55u);
    // The digest condenses all rows into one number, so a mismatch tells that some row differs but
    // not which one.
    EXPECT_EQ(krqx::test::digestOfSpec(multiCommonParam8Spec, 41), 0xAEF0DF75EF433ED6ull);
    EXPECT_EQ(krqx::test::digestOfSpec(multiPartParam8Spec, 55), 0x760869794AC29DAFull);
}

TEST(MultiModelSizes, TreeFollowsTheModelSpec) {
    // Declared before the model that receives its address, so that it is destroyed after the
    // model.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    // The fields are the parts, the audio-input parts and the insertion blocks, in that order; the
    // 2 shows up as the number of insertion blocks.
    MultiParameterModel model(&manager, MultiModelSpec{1, 1, 2});
    EXPECT_EQ(model.parts.getCount(), 1u);
    EXPECT_EQ(model.insertion.blocks.getCount(), 2u);
    EXPECT_EQ(model.audioInputParts.getCount(), 1u);
    EXPECT_EQ(model.partSum, 1u);
}

// Every block's parameters hold the row's initial value after initialize, except where a part
// starts differently.
TEST_F(MultiModelTest, InitializeResetsTheWholeMulti) {
    // The argument forces sending; without it just changed values go out.
    model.initialize(true);

    char name[21] = {};
    ASSERT_EQ(model.common.name.getFromServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                              &model, false),
              ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_STREQ(name, "Initialized Multi");
    for (unsigned int i = 0; i < 41; ++i)
        EXPECT_EQ(valueOf(model.common.param8, i), multiCommonParam8Spec[i].initial) << i;

    // Each effect block holds its initial type (type, category, preset).
    struct Effect {
        const char* what;
        ModelParams<unsigned short>* block;
        unsigned short type, category;
    };
    const Effect effects[] = {
        {"reverb", &model.reverb.getParam16(), 1, 1},
        {"chorus", &model.chorus.getParam16(), 11, 3},
        {"insertion A", &model.insertion.block(0)->getParam16(), 0, 0},
        {"insertion B", &model.insertion.block(1)->getParam16(), 0, 0},
        {"master effect", &model.masterEffect.getParam16(), 3, 2},
    };
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.what);
        // Starts from a value no row expects. The insertions expect type 0, so a get that wrote
        // nothing would otherwise pass unnoticed.
        unsigned short value = 0xFFFF;
        e.block->get(value, 2, false);
        EXPECT_EQ(value, e.type);
        e.block->get(value, 3, false);
        EXPECT_EQ(value, e.category);
        e.block->get(value, 4, false);
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(valueOf(model.reverb.getParam8(), 0), 64);
    EXPECT_EQ(valueOf(model.chorus.getParam8(), 0), 96);
    EXPECT_EQ(valueOf(model.masterEffect.getParam8(), 0), 0);
    for (unsigned int i = 0; i < 18; ++i)
        EXPECT_EQ(valueOf(model.masterEq.getParam8(), i), masterEqParam8Spec[i].initial) << i;

    for (unsigned int p = 0; p < 16; ++p) {
        SCOPED_TRACE(p);
        // Bank 63/0, program 0: the entry found at index 0 in the bank test further down.
        EXPECT_EQ(valueOf(part(p).voice, 0), 63);
        EXPECT_EQ(valueOf(part(p).voice, 1), 0);
        EXPECT_EQ(valueOf(part(p).voice, 2), 0);
        for (unsigned int i = 0; i < 7; ++i)
            EXPECT_EQ(valueOf(part(p).eq.param8, i), multiPartEqParam8Spec[i].initial);
        // The receive channel follows the part number and is named from one: part 0 holds 0 and
        // shows "1", part 15 holds 15 and shows "16".
        EXPECT_EQ(valueOf(part(p).param8, 1), p);
        EXPECT_EQ(nameOf(part(p).param8, 1), std::to_string(p + 1));
        // Eight is the limit for insertions, so the first eight parts take all the places.
        EXPECT_EQ(valueOf(part(p).param8, 54), p < 8 ? 1 : 0);
        // Index 1 and index 54 depend on the part and are checked above; the other values come
        // straight from the table.
        for (unsigned int i = 0; i < 54; ++i)
            if (i != 1)
                EXPECT_EQ(valueOf(part(p).param8, i), multiPartParam8Spec[i].initial) << i;
    }
    EXPECT_EQ(model.insertionCount(), 8u);

    for (unsigned int a = 0; a < 2; ++a)
        for (unsigned int i = 0; i < 8; ++i)
            EXPECT_EQ(valueOf(model.audioInputPart(a)->param8, i),
                      multiAudioInputPartParam8Spec[i].initial);
}

// The insertions end on parts 1 to 8 and the count restarts, whichever parts had them on.
TEST_F(MultiModelTest, InitializeRestartsTheInsertionCount) {
    model.initialize(true);
    // A place has to be freed first, or part 12 would be refused at the limit of eight.
    part(2).param8.set(0, 54, false);
    part(12).param8.set(1, 54, false);
    ASSERT_EQ(valueOf(part(12).param8, 54), 1);

    // Part 2 must come on again while part 12 was the one holding its place. With the old count of
    // 8 kept, switching part 2 on before part 12 goes off would be refused.
    model.initialize(false);
    for (unsigned int p = 0; p < 16; ++p)
        EXPECT_EQ(valueOf(part(p).param8, 54), p < 8 ? 1 : 0) << p;
    EXPECT_EQ(model.insertionCount(), 8u);
}

TEST_F(MultiModelTest, InitializeDistributesOnlyWhatChangesUnlessForced) {
    model.initialize(true);
    // Watching starts after the first initialize, so its updates are not recorded.
    auto* voice = watch(part(5).voice);
    auto* common = watch(model.common.param8);

    model.initialize(false);
    EXPECT_TRUE(voice->values.empty());
    EXPECT_TRUE(common->values.empty());

    model.initialize(true);
    // The unforced call left the recordings empty, so these counts come from the forced call
    // alone: one update per element, although no value changed.
    EXPECT_EQ(voice->values.size(), 3u);
    EXPECT_EQ(common->values.size(), 41u);
}

TEST_F(MultiModelTest, InsertionSwitchAllOffClearsEveryPart) {
    model.initialize(true);
    model.insertionSwitchAllOff();
    for (unsigned int p = 0; p < 16; ++p)
        EXPECT_EQ(valueOf(part(p).param8, 54), 0) << p;
    EXPECT_EQ(model.insertionCount(), 0u);

    // Any eight parts may switch theirs on again.
    for (unsigned int p = 8; p < 16; ++p)
        part(p).param8.set(1, 54, false);
    // These eight parts were off after initialize. If insertionSwitchAllOff had cleared the
    // switches but kept the count at 8, the writes above would have been refused.
    EXPECT_EQ(model.insertionCount(), 8u);
    EXPECT_EQ(valueOf(part(15).param8, 54), 1);
}

// The switches cover the name and every block of the tree.
TEST_F(MultiModelTest, UpdateAndReflectSwitchesCoverEveryBlock) {
    model.initialize(true);
    struct Target {
        const char* what;
        ModelParams<unsigned char>* block;
        unsigned int index;
        unsigned char value;
    };
    // Each value has to differ from the initialized one and be accepted by its row, because the
    // last loop expects the same writes to be stored once the switches are back.
    const Target targets[] = {
        {"common", &model.common.param8, 2, 3},
        {"reverb", &model.reverb.getParam8(), 0, 5},
        {"chorus", &model.chorus.getParam8(), 2, 6},
        {"master effect", &model.masterEffect.getParam8(), 0, 1},
        {"master EQ", &model.masterEq.getParam8(), 0, 70},
        {"part voice", &part(15).voice, 2, 9},
        {"part eq", &part(15).eq.param8, 4, 7},
        {"part", &part(15).param8, 11, 33},
        {"audio-input part", &model.audioInputPart(1)->param8, 1, 44},
    };

    // For the word blocks the test looks at the state of the switches; the byte blocks in the
    // table are also written to.
    std::vector<ModelParams<unsigned short>*> effectBlocks = {
        &model.reverb.getParam16(), &model.chorus.getParam16(), &model.masterEffect.getParam16()};
    // Kept apart from the list because the model-wide switches leave this block as it is: its
    // updates stay enabled and its reflecting stays off.
    ModelParams<unsigned short>& insertionA = model.insertion.block(0)->getParam16();

    model.enableUpdate(false);
    for (ModelParams<unsigned short>* block : effectBlocks)
        EXPECT_FALSE(block->isUpdateEnabled());
    EXPECT_TRUE(insertionA.isUpdateEnabled());
    for (const Target& t : targets) {
        const unsigned char before = valueOf(*t.block, t.index);
        // Forced on purpose: forcing resends unchanged values but does not get past a disabled
        // update.
        t.block->set(t.value, t.index, true);
        EXPECT_EQ(valueOf(*t.block, t.index), before) << t.what;
    }
    const char dropped[21] = "Dropped";
    // Dropped like the parameter writes. The check at the end of the test still finds the initial
    // name.
    model.common.name.setToServer(dropped, ModelSrv_vst_rack_qx::ModelPartIndex_All, &model, true);
    // Updates must be on again before reflecting is tested, or the images below would be dropped
    // for the wrong reason.
    model.enableUpdate(true);

    model.enableReflect(true);
    EXPECT_TRUE(model.common.name.isReflectEnabled());
    for (ModelParams<unsigned short>* block : effectBlocks)
        EXPECT_TRUE(block->isReflectEnabled());
    EXPECT_FALSE(insertionA.isReflectEnabled());
    for (const Target& t : targets) {
        auto* first = watch(*t.block);
        const unsigned char before = valueOf(*t.block, t.index);
        // 64 bytes hold the largest of these blocks, the part block with its 55 elements.
        unsigned char image[64] = {};
        image[t.index] = t.value;
        // A reflected image goes out to the subscribers without being stored: the value stays as
        // it was, yet the watcher receives one update per element, 55 for the part block.
        t.block->deserialize(image, ModelSrv_vst_rack_qx::ModelPartIndex_All, &model, true);
        EXPECT_EQ(valueOf(*t.block, t.index), before) << t.what;
        EXPECT_EQ(first->values.size(), t.block->getElementSum()) << t.what;
    }
    model.enableReflect(false);
    EXPECT_FALSE(model.common.name.isReflectEnabled());
    // Joins both switches in one check: it fails if reflecting is still on or if updates are off.
    for (ModelParams<unsigned short>* block : effectBlocks)
        EXPECT_FALSE(block->isReflectEnabled() || !block->isUpdateEnabled());

    // The writes that were refused above now succeed, so the values themselves were valid and the
    // switches made the difference.
    for (const Target& t : targets) {
        t.block->set(t.value, t.index, true);
        EXPECT_EQ(valueOf(*t.block, t.index), t.value) << t.what;
    }
    char name[21] = {};
    model.common.name.getFromServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All, &model, false);
    EXPECT_STREQ(name, "Initialized Multi");
}

TEST(MultiBankSelect, FindsTheVoiceBanks) {
    struct Case {
        unsigned char msb, lsb;
        bool withLast;
        unsigned int index; // ~0u: absent
    };
    // In bank 63 the values 0 to 10 are their own index; the other banks follow from 11 on. The
    // last bank, 63/60, is found at index 15 when withLast is set and is absent otherwise.
    // Swapping the bytes, as in 0/63, finds nothing.
    const Case cases[] = {
        {63, 0, false, 0},    {63, 7, false, 7},   {63, 10, false, 10}, {0, 0, false, 11},
        {127, 0, false, 12},  {63, 32, false, 13}, {63, 40, true, 14},  {63, 60, true, 15},
        {63, 60, false, ~0u}, {63, 11, true, ~0u}, {63, 64, true, ~0u}, {0, 63, false, ~0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.msb) << "/" << int(c.lsb) << " " << c.withLast);
        // Starts at 0, a valid index, so a miss has to overwrite it with ~0u to pass.
        unsigned int index = 0;
        unsigned int count = 0;
        const bool found = c.index != ~0u;
        EXPECT_EQ(MultiParameterModel::getBankSelectIndx(c.msb, c.lsb, index, count, c.withLast),
                  found);
        EXPECT_EQ(index, c.index);
        // The count is delivered for a miss as well, and it drops by one without the last bank.
        EXPECT_EQ(count, c.withLast ? 16u : 15u);
        EXPECT_EQ(MultiParameterModel::checkBankSelect(c.msb, c.lsb, c.withLast), found);
    }
    // Uses the same index as the lookup above: 12 is bank 127/0 with one program, 13 is 63/32 with
    // 64.
    EXPECT_EQ(MultiParameterModel::voiceProgramNumberSum[12], 1);
    EXPECT_EQ(MultiParameterModel::voiceProgramNumberSum[13], 64);
    EXPECT_EQ(MultiParameterModel::voiceProgramNumberSum[14], 32);
    EXPECT_EQ(MultiParameterModel::voiceProgramNumberSum[15], 16);
}

// A multi saved as text loads into a fresh multi as it was, insertions and listed values included.
TEST_F(MultiModelTest, SavedMultiLoadsAsItWas) {
    model.initialize(true);
    // Moves one insertion from part 2 to part 12, so the saved switches differ from the pattern a
    // plain initialize would give.
    part(2).param8.set(0, 54, false);
    part(12).param8.set(1, 54, false);
    // 127 here, 64 in the next line and 112 below each sit beyond a gap in their parameter's list
    // of values, so loading has to restore them as exact values and not as neighbours.
    part(4).param8.set(127, 1, false);
    part(4).param8.set(64, 23, false);
    selectVoice(10, 127, 0, 0);
    model.reverb.getParam16().set(4, 2, false);
    model.audioInputPart(0)->param8.set(112, 6, false);
    std::ostringstream out;
    ASSERT_EQ(model.serialize(out, ModelSrv_vst_rack_qx::ModelPartIndex_All), 1u);

    // Needs the same part and block counts as the fixture's model, or the images compared below
    // would differ in size.
    MultiParameterModel copy(&manager, MultiModelSpec{16, 2, 2});
    // The copy is started but never initialized, so what it holds afterwards comes from the text.
    ASSERT_EQ(copy.startAsLocalServer("", false), 1u);
    std::istringstream in(out.str());
    ASSERT_EQ(copy.deserialize(in, ModelSrv_vst_rack_qx::ModelPartIndex_All, &copy, false), 1u);

    const unsigned int size = model.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All);
    ASSERT_EQ(copy.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All), size);
    std::vector<unsigned char> saved(size), loaded(size);
    // Comparing whole binary images also covers the parameters this test did not touch.
    model.serialize(saved.data(), ModelSrv_vst_rack_qx::ModelPartIndex_All);
    copy.serialize(loaded.data(), ModelSrv_vst_rack_qx::ModelPartIndex_All);
    EXPECT_EQ(loaded, saved);
    // Loading switches the insertions on in the copy and must count them there too, since the
    // count is kept apart from the stored switches.
    EXPECT_EQ(copy.insertionCount(), 8u);
    EXPECT_EQ(valueOf(copy.part(12)->param8, 54), 1);
}
