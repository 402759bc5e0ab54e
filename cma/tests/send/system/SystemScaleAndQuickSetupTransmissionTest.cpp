/*
 * Edits the micro tunings, quick setups and sequencer settings of the served system model and
 * checks the resulting parameter changes, tone-generator commands and edit flag. The fixture's
 * updater is already subscribed, so one write to a parameter block or name leaf is enough to run
 * the whole path into bridge.sent and bridge.tg. bridge.forget() separates the steps of a test,
 * since both lists otherwise grow. The last two tests hold the updater back, once with a bulk
 * status and once by unsubscribing it.
 */
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/send/SendMessageTools.h"
#include "cma/send/system/SystemMicroTuningParam8ConvertUpdater.h"
#include "cma/tests/support/SystemUpdaterFixture.h"
#include "cma/tests/support/VoiceModelSetFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using ::testing::ElementsAre;

class SystemScaleAndQuickSetup : public SystemUpdaterTest {
protected:
    ModelParams<unsigned char>& scale(unsigned int t) { return system().microTuning(t)->param8; }
    ModelParams<unsigned char>& quickSetup(unsigned int q) {
        return system().quickSetup(q)->param8;
    }
};

TEST_F(SystemScaleAndQuickSetup, MicroTuningOffsetCarriesTheScale) {
    scale(2).set(128, 4, true); // scale 3, note E, no offset
    ASSERT_EQ(bridge.sent.size(), 1u);
    // The scale index is added to 0x30 and the note index is doubled, as an offset takes two data
    // bytes: scale 2 gives 32, note 4 gives 08. The value is split into seven-bit halves, so 128
    // becomes 01 00.
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x32, 0x08, 0x01, 0x00, 0xF7));
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000900u);
    // Code byte 2 names the user scale; the offset counts 128 as 0.
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 2, 0, 0, 0, 0, 0));

    bridge.forget();
    scale(7).set(131, 11, true); // scale 8, note B, +3
    ASSERT_EQ(bridge.sent.size(), 1u);
    // Note 11 doubles to 0x16, and 131 is 1 * 128 + 3, hence 01 03; the tone generator gets 131 -
    // 128 = 3.
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x37, 0x16, 0x01, 0x03, 0xF7));
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 7, 0, 0, 0, 0, 3));
}

TEST_F(SystemScaleAndQuickSetup, ScaleBeyondTheUserScalesGetsNoToneGeneratorEntry) {
    // A model with a ninth micro tuning: its offsets still reach the instrument at 00 38, but the
    // tone generator has no user scale to name for it.
    ServedSystemModel nineScales(&manager, SystemModelSpec{0, 2, 9, 3});
    auto& block = nineScales.microTuning(8)->param8;
    // Declared after nineScales, so it is destroyed first, while the block it refers to still
    // exists.
    Subscription<ModelParams<unsigned char>, SystemMicroTuningParam8ConvertUpdater> subscribed(
        block, updater.microTuningConverter());
    block.set(100, 0, true);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x38, 0x00, 0x00, 100, 0xF7));
    EXPECT_TRUE(bridge.tg.empty());
    // An entry left in the common buffer would travel with the next command, so none may remain
    // there.
    EXPECT_EQ(assistant.getSendMessageTools()->commonTgiBuffer().entryCount(), 0u);
}

TEST_F(SystemScaleAndQuickSetup, QuickSetupSettingsCarryTheQuickSetupInEveryState) {
    for (unsigned int state : {StateTyp_GeneralMulti, StateTyp_GeneralDemo}) {
        SCOPED_TRACE(state);
        setState(state);
        bridge.forget();
        // The settings share 0x61 with the name of this quick setup, which fills 00 to 07, so
        // setting 1 lands at 09.
        quickSetup(1).set(2, 1, true); // quick setup 2, MIDI Sync
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x61, 0x09, 0x02, 0xF7));
        EXPECT_TRUE(bridge.tg.empty());
    }
    EXPECT_EQ(modeEdit(), 1);
}

TEST_F(SystemScaleAndQuickSetup, SequencerSettingsGoToTheirFixedAddresses) {
    system().sequencer().param8.set(1, 0, true);
    system().sequencer().param8.set(0, 1, true);
    ASSERT_EQ(bridge.sent.size(), 2u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x05, 0x0B, 0x01, 0xF7));
    EXPECT_THAT(bridge.sent[1].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x05, 0x0C, 0x00, 0xF7));
}

TEST_F(SystemScaleAndQuickSetup, NamesGoOutOneMessagePerPosition) {
    writeText(system().quickSetup(1)->name, "Live");
    ASSERT_EQ(bridge.sent.size(), 8u);
    // Positions past the end of the text are sent as 0, so a shorter name also replaces the tail
    // of a longer one.
    const unsigned char expected[8] = {'L', 'i', 'v', 'e', 0, 0, 0, 0};
    for (unsigned char c = 0; c < 8; ++c) {
        EXPECT_THAT(bridge.sent[c].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x61, c, expected[c], 0xF7));
    }
    EXPECT_EQ(modeEdit(), 1);

    bridge.forget();
    writeText(system().microTuning(4)->name, "Werck");
    ASSERT_EQ(bridge.sent.size(), 20u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x54, 0x00, 'W', 0xF7));
    EXPECT_THAT(bridge.sent[19].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x54, 0x13, 0x00, 0xF7));
    EXPECT_TRUE(bridge.tg.empty());
}

TEST_F(SystemScaleAndQuickSetup, ToneGeneratorBulkHoldsBackOnlyTheMidiOnlyBlocks) {
    for (unsigned int bulk :
         {ActionStatus_Execut_SendTgiBulk, ActionStatus_Execut_SendTgiBulkWave}) {
        SCOPED_TRACE(bulk);
        assistant.getActionStateTool()->on(bulk);
        bridge.forget();
        // Cleared within the bulk, so that the check for 0 below sees just the edits of this pass.
        additional().utility.param8.set(0, ADD::Utility_ModeEdit, true);

        quickSetup(0).set(1, 0, true);
        system().sequencer().param8.set(0, 1, true);
        writeText(system().quickSetup(0)->name, "Gig", true);
        writeText(system().microTuning(0)->name, "Pure", true);
        EXPECT_TRUE(bridge.sent.empty());
        EXPECT_EQ(modeEdit(), 0);

        // One edit each to five parameter blocks that also have a tone-generator command; these
        // pass during the bulk and mark the edit. The master EQ sends in the voice state only, so
        // the count of five relies on the state the fixture starts in.
        system().system().param8.set(100, 0, true);
        system().system().param16.set(1000, 0, true);
        scale(0).set(120, 0, true);
        system().audioInputPart(1)->param8.set(90, 1, true);
        system().master().eq.getParam8().set(64, 0, true);
        EXPECT_EQ(bridge.sent.size(), 5u);
        EXPECT_EQ(bridge.tg.size(), 5u);
        EXPECT_EQ(modeEdit(), 1);
        assistant.getActionStateTool()->off(bulk);
    }
}

TEST_F(SystemScaleAndQuickSetup, UnsubscribedUpdaterHearsNoBlock) {
    // A single call has to detach the updater from every block and name leaf edited below; one
    // left subscribed would show up in the lists or in the edit flag.
    updater.unsubscribe(system());
    system().system().param8.set(100, 0, true);
    system().system().param16.set(1000, 0, true);
    system().master().eq.getParam8().set(64, 0, true);
    system().master().effect.getParam8().set(1, 0, true);
    system().master().effect.getParam16().set(0, 1, true);
    system().audioInputPart(1)->param8.set(90, 1, true);
    scale(3).set(120, 0, true);
    quickSetup(2).set(1, 0, true);
    system().sequencer().param8.set(1, 0, true);
    writeText(system().quickSetup(2)->name, "Off", true);
    writeText(system().microTuning(3)->name, "Off", true);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.tg.empty());
    EXPECT_EQ(modeEdit(), 0);
    // Restores the subscription the fixture began with.
    updater.subscribe(system());
}

} // namespace
} // namespace cma_test
