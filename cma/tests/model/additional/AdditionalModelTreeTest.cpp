/*
 * Checks the shape of the whole parameter tree and how initialize fills it. The model's children
 * hold parameter blocks and arrays of further parts, and the tests compare their names, ids,
 * counts and flags with literal lists. Initial values are checked both against literals and
 * against each block's specification. The initialize test edits one parameter in many blocks,
 * subscribes watchers that share one log, and reads the tree order from the sequence of entries. A
 * last test handles the release of models without the fixture.
 */
#include "cma/tests/support/AdditionalModelFixture.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "cma/model/additional/AdditionalParamSpecs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using cma_test::AdditionalModelTest;
using ModelSrv_vst_rack_qx::ModelPart;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using cma_test::childNames;
using cma_test::elementNames;

// Every parameter of block holds the initial value of its specification row.
template <typename T> void expectInitial(ModelParams<T>& block, const std::string& where) {
    // The expected value comes from the block's own specification, so this shows that block and
    // specification agree, not that the specification holds the right numbers.
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        T v{};
        block.get(v, i, false);
        EXPECT_EQ(v, block.getSpec()->initial(i)) << where << " index " << i;
    }
}

TEST_F(AdditionalModelTest, ChildrenComeInTreeOrderWithTheirBlocksAndArrays) {
    // The order matters beyond the names: it gives the ids checked below and the order in which
    // initialize announces.
    EXPECT_THAT(childNames(model),
                ElementsAre("voice", "multi", "demo", "audition", "utility", "system", "zlm",
                            "efSwitch", "asgnSw", "dialogResult", "tempo", "favorite"));
    for (unsigned int i = 0; i < model.getChildren().size(); ++i)
        EXPECT_EQ(model.getChildren()[i]->getId(), i);

    EXPECT_THAT(childNames(model.voice), ElementsAre("param8", "parts"));
    EXPECT_THAT(childNames(model.multi), ElementsAre("param8", "parts"));
    EXPECT_THAT(childNames(model.zlm), ElementsAre("param8", "monitor"));
    EXPECT_THAT(childNames(model.asgnSw), ElementsAre("parts"));
    EXPECT_THAT(childNames(model.tempo), ElementsAre("param8", "param16"));
    // These parts hold a single 8-bit block and no array, so one expectation serves them all.
    for (ModelPart* plain :
         std::vector<ModelPart*>{&model.demo, &model.audition, &model.utility, &model.system,
                                 &model.efSwitch, &model.dialogResult, &model.favorite})
        EXPECT_THAT(childNames(*plain), ElementsAre("param8")) << plain->getName();

    // Array elements are unnamed and addressed by position.
    EXPECT_EQ(model.voice.parts.getCount(), 16u);
    EXPECT_EQ(model.multi.parts.getCount(), 16u);
    EXPECT_EQ(model.asgnSw.parts.getCount(), 16u);
    EXPECT_EQ(model.zlm.monitors.getCount(), 2u);
    for (unsigned int p = 0; p < 16; ++p) {
        // Stops the test before the pointer is used in the lines below.
        ASSERT_NE(model.voice.part(p), nullptr);
        EXPECT_EQ(model.voice.part(p)->getId(), p);
        EXPECT_THAT(childNames(*model.voice.part(p)), ElementsAre("param8", "elements"));
        EXPECT_EQ(model.voice.part(p)->elements.getCount(), 8u);
        EXPECT_EQ(model.multi.part(p)->getId(), p);
        EXPECT_EQ(model.asgnSw.part(p)->getId(), p);
    }
    // The last element of the last part, the far corner of the nested arrays, still counts its id
    // within its own part.
    EXPECT_EQ(model.voice.part(15)->element(7)->getId(), 7u);
}

// Every parameter block below part, found by walking the tree.
void collectBlocks(ModelPart& part, std::vector<ModelParams<unsigned char>*>& blocks8,
                   std::vector<ModelParams<unsigned short>*>& blocks16) {
    // The casts sort blocks by value type. A part that is neither kind is only walked through, and
    // arrays must count as nodes here, or the blocks of their elements would be missed.
    if (auto* b8 = dynamic_cast<ModelParams<unsigned char>*>(&part))
        blocks8.push_back(b8);
    if (auto* b16 = dynamic_cast<ModelParams<unsigned short>*>(&part))
        blocks16.push_back(b16);
    // Children are visited in order after the part itself, so the lists come out in tree order.
    if (auto* node = dynamic_cast<ModelSrv_vst_rack_qx::ModelNode*>(&part))
        for (ModelPart* child : node->getChildren())
            collectBlocks(*child, blocks8, blocks16);
}

TEST_F(AdditionalModelTest, EveryBlockStartsWithUpdateOnAndReflectOff) {
    std::vector<ModelParams<unsigned char>*> blocks8;
    std::vector<ModelParams<unsigned short>*> blocks16;
    collectBlocks(model, blocks8, blocks16);
    // 1 + 16 x (1 + 8) voice, 1 + 16 multi, demo, audition, utility, system, 1 + 2 zlm,
    // efSwitch, 16 asgnSw, dialogResult, tempo, favorite; and the one 16-bit tempo block.
    EXPECT_EQ(blocks8.size(), 145u + 17 + 4 + 3 + 1 + 16 + 1 + 1 + 1);
    // An assertion rather than an expectation, because element 0 is used below.
    ASSERT_EQ(blocks16.size(), 1u);
    for (auto* block : blocks8) {
        EXPECT_TRUE(block->isUpdateEnabled());
        EXPECT_FALSE(block->isReflectEnabled());
    }
    EXPECT_TRUE(blocks16[0]->isUpdateEnabled());
    EXPECT_FALSE(blocks16[0]->isReflectEnabled());
}

TEST_F(AdditionalModelTest, AccessorsAnswerNullBeyondTheLastChild) {
    // Arrays of 16 run from 0 to 15, so 16 is the first index without a child.
    EXPECT_EQ(model.voice.part(16), nullptr);
    EXPECT_EQ(model.voice.part(0)->element(8), nullptr);
    EXPECT_EQ(model.multi.part(16), nullptr);
    // The largest unsigned value, which is also what -1 turns into when passed as an index, gets
    // the same answer.
    EXPECT_EQ(model.asgnSw.part(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(model.zlm.monitor(2), nullptr);
}

TEST_F(AdditionalModelTest, EachBlockHasTheParametersOfItsSpecification) {
    struct Case {
        // Held as the base type so that 8-bit and 16-bit blocks fit in one table.
        ModelPart* block;
        std::vector<std::string> names;
    };
    // Names are compared exactly, including the trailing space in "Bank Select Msb ". Their order
    // is the index order, so swapping two rows of a specification fails here. For arrays, one
    // element stands for its siblings.
    const std::vector<Case> cases = {
        {&model.voice.param8,
         {"Bank Select Msb ", "Bank Select Lsb ", "Program Number", "Current Select Element",
          "Current Select Key"}},
        {&model.voice.part(4)->param8,
         {"Mode Edit/Compare", "Store Compare Flag", "Solo Switch", "The program change begins.",
          "The program change finishes."}},
        {&model.voice.part(4)->element(3)->param8, {"Mute Switch"}},
        {&model.multi.param8,
         {"Program Number", "Current Number", "MIDI OUT Number", "Current Select Part",
          "Current Select Audio Input Part", "Mode Edit/Compare", "Store Compare Flag",
          "Solo Switch", "Change Disturb"}},
        {&model.multi.part(9)->param8, {"Mute Switch"}},
        {&model.demo.param8, {"Program Number"}},
        {&model.audition.param8, {"ON/OFF Switch"}},
        {&model.utility.param8,
         {"Quick Setup", "1394 Function Flag", "Mode Edit", "USB Connection Flag",
          "Power on Mode Trigger", "All Bulk Transmission Flag"}},
        {&model.system.param8,
         {"Clavier Type", "Mute Switch - A/D Input Part", "Mute Switch - hBus Input",
          "Mute Switch - hBus Input Main Out Monitor", "Mute Switch - hBus Input Asgn Out Monitor",
          "Mute Switch - DAC", "Mute Switch - Analog", "Active Flag"}},
        {&model.zlm.param8, {"GraphSel", "MeterSel", "VcePart"}},
        {&model.zlm.monitor(1)->param8,
         {"Effect", "Part", "Block", "Type", "Switch", "Value 1", "Value 2",
          "OUT Meter Adjustment Value.", "GR Meter Adjustment Value.",
          "OUT Meter Offset Value. (for MasterFx)", "GR Meter Offset Value. (for MasterFx)"}},
        {&model.efSwitch.param8,
         {"Reverb Effect ON/OFF", "Chorus Effect ON/OFF", "Insertion Effect ON/OFF",
          "Master Effect ON/OFF"}},
        {&model.asgnSw.part(15)->param8, {"Switch1", "Switch2"}},
        {&model.dialogResult.param8, {"Execute", "Progress", "Cancel"}},
        {&model.tempo.param8, {"External Flag"}},
        {&model.tempo.param16, {"Internal Tempo"}},
        {&model.favorite.param8,
         {"Bank Select Msb ", "Bank Select Lsb ", "Program Number", "Favorite Flag"}},
    };
    for (const Case& c : cases) {
        // The block's own count is checked apart from the names; the first name only labels a
        // failure.
        EXPECT_EQ(c.block->getElementSum(), c.names.size()) << c.names[0];
        EXPECT_THAT(elementNames(*c.block), ElementsAreArray(c.names));
    }
    // One parameter of two bytes, so the 16-bit block counts its memory in bytes, not in
    // parameters.
    EXPECT_EQ(model.tempo.param16.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All), 2u);
}

TEST_F(AdditionalModelTest, InitializeBringsEveryParameterToItsInitialValue) {
    // The values that differ from zero, so that a fresh image cannot pass for initialised.
    EXPECT_EQ(value(model.voice.param8, ADD::Voice_BankSelectMsb), 63);
    EXPECT_EQ(value(model.system.param8, ADD::System_ClavierType), 3);
    EXPECT_EQ(value(model.utility.param8, ADD::Utility_UsbConnectionFlag), 1);
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(value(model.efSwitch.param8, i), 1) << i; // "off"
    for (unsigned int m = 0; m < 2; ++m) {
        auto& monitor = model.zlm.monitor(m)->param8;
        EXPECT_EQ(value(monitor, ADD::Monitor_OutMeterAdjustment), 10);
        EXPECT_EQ(value(monitor, ADD::Monitor_GrMeterAdjustment), 1);
        EXPECT_EQ(value(monitor, ADD::Monitor_OutMeterOffset), 6);
        EXPECT_EQ(value(monitor, ADD::Monitor_GrMeterOffset), 0);
    }
    // The lower end of the tempo range, not zero.
    EXPECT_EQ(value(model.tempo.param16, 0), 50);

    expectInitial(model.voice.param8, "voice");
    expectInitial(model.multi.param8, "multi");
    for (unsigned int p = 0; p < 16; ++p) {
        expectInitial(model.voice.part(p)->param8, "voice part");
        // Covers all 16 x 8 = 128 elements, since each has a block of its own that initialize has
        // to reach.
        for (unsigned int e = 0; e < 8; ++e)
            expectInitial(model.voice.part(p)->element(e)->param8, "voice element");
        expectInitial(model.multi.part(p)->param8, "multi part");
        expectInitial(model.asgnSw.part(p)->param8, "asgnSw part");
    }
    expectInitial(model.demo.param8, "demo");
    expectInitial(model.audition.param8, "audition");
    expectInitial(model.utility.param8, "utility");
    expectInitial(model.system.param8, "system");
    expectInitial(model.zlm.param8, "zlm");
    expectInitial(model.zlm.monitor(0)->param8, "monitor 1");
    expectInitial(model.zlm.monitor(1)->param8, "monitor 2");
    expectInitial(model.efSwitch.param8, "efSwitch");
    expectInitial(model.dialogResult.param8, "dialogResult");
    expectInitial(model.tempo.param8, "tempo");
    expectInitial(model.tempo.param16, "tempo");
    expectInitial(model.favorite.param8, "favorite");
}

TEST_F(AdditionalModelTest, InitializeRestoresEditedValuesInTreeOrderWithTheForceFlag) {
    // Each value set here differs from the initial one, or the unforced initialize would stay
    // silent about it: the connection flag goes from 1 to 0 and the clavier type from 3 to 1. In
    // the arrays the last element is edited, which shows that initialize runs to their end.
    model.voice.param8.set(5, ADD::Voice_ProgramNumber, false);
    model.voice.part(15)->param8.set(1, ADD::VoicePart_SoloSwitch, false);
    model.voice.part(15)->element(7)->param8.set(1, 0, false);
    model.multi.param8.set(9, ADD::Multi_CurrentNumber, false);
    model.multi.part(15)->param8.set(1, 0, false);
    model.demo.param8.set(4, 0, false);
    model.audition.param8.set(1, 0, false);
    model.utility.param8.set(0, ADD::Utility_UsbConnectionFlag, false);
    model.system.param8.set(1, ADD::System_ClavierType, false);
    model.zlm.monitor(1)->param8.set(99, ADD::Monitor_GrMeterOffset, false);
    model.efSwitch.param8.set(0, ADD::EfBypass_Master, false);
    model.asgnSw.part(15)->param8.set(1, ADD::AsgnSw_Switch2, false);
    model.dialogResult.param8.set(2, ADD::DialogResult_Execute, false);
    model.tempo.param8.set(1, 0, false);
    // Both tempo blocks are edited so that the log can show the 8-bit one being restored before
    // the 16-bit one.
    model.tempo.param16.set(1200, 0, false);
    model.favorite.param8.set(3, ADD::Favorite_FavoriteFlag, false);

    // Subscribed only after the edits, so log starts empty. All watchers write into the same log,
    // which makes the order across blocks visible.
    watch(model.voice.param8, "voice");
    watch(model.voice.part(15)->param8, "voicePart15");
    watch(model.voice.part(15)->element(7)->param8, "element15.7");
    watch(model.multi.param8, "multi");
    watch(model.multi.part(15)->param8, "multiPart15");
    watch(model.demo.param8, "demo");
    watch(model.audition.param8, "audition");
    watch(model.utility.param8, "utility");
    watch(model.system.param8, "system");
    watch(model.zlm.monitor(1)->param8, "monitor1");
    watch(model.efSwitch.param8, "efSwitch");
    watch(model.asgnSw.part(15)->param8, "asgnSw15");
    watch(model.dialogResult.param8, "dialogResult");
    watch(model.tempo.param8, "tempo8");
    watch(model.tempo.param16, "tempo16");
    watch(model.favorite.param8, "favorite");

    // Unforced: only what differs from the initial values is written and announced.
    model.initialize(false);
    // One entry for each edited parameter, in tree order: a part's own block comes first, then its
    // array, and an array part's block before its elements. Utility, system, efSwitch and tempo16
    // return to values other than zero.
    EXPECT_THAT(log, ElementsAre("voice 2=0", "voicePart15 2=0", "element15.7 0=0", "multi 1=0",
                                 "multiPart15 0=0", "demo 0=0", "audition 0=0", "utility 3=1",
                                 "system 0=3", "monitor1 10=0", "efSwitch 3=1", "asgnSw15 1=0",
                                 "dialogResult 0=0", "tempo8 0=0", "tempo16 0=50", "favorite 3=0"));

    // Forced: every parameter is announced although nothing changes.
    log.clear();
    model.initialize(true);
    // This parameter was never edited, so only the force flag can have announced it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "efSwitch 0=1"), 1);
    // Counts the entries that start with the label; the eleven are the monitor's parameters, of
    // which only one had been edited.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.rfind("monitor1 ", 0) == 0; }),
              11);
    // One term per watched block in the order of the watch calls, 63 in total. The zlm block
    // itself has no watcher and is missing from the sum. The edit states are already 0, so neither
    // the voice part nor the multi adds a step through 1.
    EXPECT_EQ(log.size(), 5u + 5 + 1 + 9 + 1 + 1 + 1 + 6 + 8 + 11 + 4 + 2 + 3 + 1 + 1 + 4);
    EXPECT_EQ(log.front(), "voice 0=63");
    EXPECT_EQ(log.back(), "favorite 3=0");
}

TEST(AdditionalModelLifetimeTest, ServedModelIsReleasedWithItsOwnersReference) {
    // Has to outlive both models, which are created with its address.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    // Created with new because releaseModel ends its life; the pointer is not used after that
    // call.
    auto* model = new AdditionalParameterModel(&manager);
    EXPECT_EQ(model->getMode(), ModelSrv_vst_rack_qx::ModelRoot::Mode_Stopped);
    ASSERT_EQ(model->startAsLocalServer("Model_AdditionalParameter", false), 1u);
    model->initialize(false);
    // The updater is passed on without a pointer being kept, so the release also happens with a
    // subscriber in place. Nothing is expected afterwards: the test passes if the teardown
    // completes.
    model->voice.part(3)->param8.subscribe(new ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>,
                                           false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    // Released while still served: the root stops before its children go.
    ModelSrv_vst_rack_qx::ModelRoot::releaseModel(model);
    // A model that was never started goes as well.
    delete new AdditionalParameterModel(&manager);
}

} // namespace
