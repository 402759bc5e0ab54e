/*
 * Checks the part-related jobs of JobTools on the live model set: aligning a part with its voice
 * during a tone generator bulk, copying part settings into a stored voice, and the resets and
 * messages that depend on state or origin. The fixture subscribes recorders to the part, voice,
 * system and multi common blocks, which lets a test tell an announced value from a stored one. The
 * general state, the bulk status and the origin decide what a call does, so each test sets them
 * first. They carry over from one call to the next within a test.
 */
#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/assistant/RecevedMidiCtrlManagementTool.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/send/SendMessageTools.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

constexpr unsigned int kPart = 2;
constexpr unsigned char kNormal = 0;
constexpr unsigned char kDrum = 1;

// The values handed to a block's first updater, as (index, value).
class FirstUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    void update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned char& value,
                unsigned int index) override {
        seen.emplace_back(index, value);
    }
    std::vector<std::pair<unsigned int, unsigned char>> seen;
};

// A job toolbox over the served model set, without the assistant's transmitters: the recording
// updaters are the blocks' first subscribers.
class PartParametersTest : public CoreModelTest {
protected:
    // Everything is subscribed here, so writes a test makes to prepare its values may be recorded
    // too. Tests that look at an exact sequence call clearSeen() first.
    PartParametersTest() {
        multiPart(kPart).subscribe(&part, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        voiceCommon(kPart).subscribe(&common, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        models->system()->system().param8.subscribe(&system, false,
                                                    ModelSrv_vst_rack_qx::ModelPartIndex_All);
        models->multi()->common.param8.subscribe(&multiCommon, false,
                                                 ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
    // The recorders are members of this class while the blocks belong to the models of the base
    // fixture, which live longer. They must be unsubscribed before the recorders go.
    ~PartParametersTest() override {
        multiPart(kPart).unsubscribe(&part, false);
        voiceCommon(kPart).unsubscribe(&common, false);
        models->system()->system().param8.unsubscribe(&system, false);
        models->multi()->common.param8.unsubscribe(&multiCommon, false);
    }
    void clearSeen() {
        part.seen.clear();
        common.seen.clear();
        system.seen.clear();
        multiCommon.seen.clear();
    }
    unsigned char partValue(unsigned int index) { return valueOf(multiPart(kPart), index); }

    // The tools are declared before the messages and toolbox that take their addresses. The
    // general state starts as voice, which the tests rely on unless they change it.
    GeneralStateManagementTool states{manager.get(), nullptr, StateTyp_GeneralVoice};
    ActionStateManagementTool actions{ActionStatus_Void};
    RecevedMidiCtrlManagementTool control{16, 0};
    DeviceIdManagementTool device{&models->system()->system().param8};
    krqx::test::RecordingSendMessageBridge bridge;
    SendMessageTools messages{&bridge, &actions, &control, &device};
    JobTools tools{models.get(), &messages, &states, &actions,
                   &origins,     &control,  nullptr, manager.get()};
    FirstUpdater part;
    FirstUpdater common;
    FirstUpdater system;
    FirstUpdater multiCommon;
};

// The bulk status is off in a new toolbox. The call must then answer false and reach neither the
// part's nor the voice's subscribers.
TEST_F(PartParametersTest, NothingIsAlignedUnlessAToneGeneratorBulkRuns) {
    EXPECT_FALSE(tools.storeTgBulkVoice(kPart, kNormal, false));
    EXPECT_THAT(part.seen, IsEmpty());
    EXPECT_THAT(common.seen, IsEmpty());
}

TEST_F(PartParametersTest, TheVoiceStateAnnouncesThePartsValuesWithoutWritingThem) {
    // The voice's mode at index 25 is what the part's subscribers hear at index 2, while the
    // part's own value is kept aside to show that it was not overwritten.
    voiceCommon(kPart).set(1, 25, false); // "Mono/Poly Mode"
    const unsigned char partMode = partValue(2);
    tools.changeStatusSendTgiType(true);
    struct Case {
        unsigned char type;
        std::vector<std::pair<unsigned int, unsigned char>> announced; // among the part's
    };
    // These are samples of what is announced, among them the part number itself at index 1 for a
    // normal voice. The total checked below, 21 for a normal voice and 22 for a drum voice,
    // catches values added or lost elsewhere.
    const Case cases[] = {
        {kNormal, {{1, kPart}, {2, 1}, {13, 128}, {23, 0}, {49, 64}}},
        {kDrum, {{2, 1}, {17, 64}, {20, 0}, {21, 64}, {23, 127}}},
    };
    for (const Case& c : cases) {
        clearSeen();
        EXPECT_TRUE(tools.storeTgBulkVoice(kPart, c.type, false));
        for (const auto& expected : c.announced) {
            EXPECT_THAT(part.seen, Contains(expected)) << int(c.type);
        }
        EXPECT_EQ(part.seen.size(), c.type == kNormal ? 21u : 22u);
        // Then the assignable knobs of the voice.
        EXPECT_THAT(common.seen, ElementsAre(Pair(17, valueOf(voiceCommon(kPart), 17)),
                                             Pair(18, valueOf(voiceCommon(kPart), 18))));
    }
    EXPECT_EQ(partValue(2), partMode);
    tools.changeStatusSendTgiType(false);
    EXPECT_FALSE(tools.isStatusSendTgiType());
}

// Follows one offset, the attack time at voice index 7 and part index 43, through the conditions
// under which the voice's 5 replaces the part's 9.
TEST_F(PartParametersTest, TheMultiStateCopiesTheVoicesOffsetsOnlyWhenThePartFollowsIt) {
    states.changeState(StateTyp_GeneralMulti);
    tools.changeStatusSendTgiType(true);
    voiceCommon(kPart).set(5, 7, false); // "AEG Attack Time"
    multiPart(kPart).set(0, 18, false);  // "Param. with Voice" off
    multiPart(kPart).set(1, 19, false);  // "Voice with ARP" on
    multiPart(kPart).set(9, 43, false);
    // Outside a voice change, with the part's own switch at index 18 off, the part keeps its 9.
    tools.storeTgBulkVoice(kPart, kNormal, false);
    EXPECT_EQ(partValue(43), 9);
    // The same call under the voice change origin copies the voice's 5. The origin is taken back
    // straight after, so that the calls below do not run under it.
    origins.setup(GroupId_VoiceChange);
    tools.storeTgBulkVoice(kPart, kNormal, false);
    origins.returns();
    EXPECT_EQ(partValue(43), 5);
    EXPECT_EQ(partValue(49), 64);

    // A drum voice gives the part the part's own initial sustain.
    multiPart(kPart).set(1, 18, false);
    // Index 18 is now on, so the part follows the voice without a voice change origin. The 3 is
    // there to be replaced, which shows that the initial sustain was really written.
    multiPart(kPart).set(3, 49, false);
    tools.storeTgBulkVoice(kPart, kDrum, false);
    multiPart(kPart).setCurrentIndex(49);
    EXPECT_EQ(partValue(49), multiPart(kPart).initial());
    // The voice's sends are told of the part's, and the bulk status is back.
    EXPECT_THAT(common.seen, Contains(Pair(36, partValue(15))));
    EXPECT_TRUE(tools.isStatusSendTgiType());

    // While a multi is reflected the part keeps its values and announces them.
    multiPart(kPart).set(8, 43, false);
    tools.changeStatusReflectMultiExecut(true);
    // The earlier calls have filled the recorders, and the checks below compare complete
    // sequences, including their order.
    clearSeen();
    tools.storeTgBulkVoice(kPart, kNormal, false);
    EXPECT_EQ(partValue(43), 8);
    EXPECT_THAT(part.seen,
                ElementsAre(Pair(2, partValue(2)), Pair(20, partValue(20)), Pair(21, partValue(21)),
                            Pair(22, partValue(22)), Pair(7, partValue(7)), Pair(8, partValue(8))));
    EXPECT_THAT(multiCommon.seen, ElementsAre(Pair(26, valueOf(multi().common.param8, 26)),
                                              Pair(27, valueOf(multi().common.param8, 27))));
}

// The indices differ between the blocks: part 43 goes to voice 7, part 17 to voice 6 and part 45
// to voice 9.
TEST_F(PartParametersTest, AVoiceStoredFromAPartTakesThePartsSettings) {
    multiPart(kPart).set(100, 43, false); // part "AEG Attack Time"
    multiPart(kPart).set(60, 17, false);  // part "Note Shift"
    voiceCommon(kPart).set(90, 9, false);
    multiPart(kPart).set(30, 45, false);
    tools.copyPartParamWithNormalVoiceStore(kPart);
    EXPECT_EQ(valueOf(voiceCommon(kPart), 7), 100);
    EXPECT_EQ(valueOf(voiceCommon(kPart), 6), 60);
    EXPECT_EQ(valueOf(voiceCommon(kPart), 9), 30);
    // The normal store left 30 here, the same as the part's value. Back at 90, a copy made by the
    // drum store would be visible.
    voiceCommon(kPart).set(90, 9, false);
    tools.copyPartParamWithDrumVoiceStore(kPart);
    EXPECT_EQ(valueOf(voiceCommon(kPart), 9), 90);
}

TEST_F(PartParametersTest, SwitchOffsControllerResetsAndStoreMessagesKeepToTheirLimits) {
    AdditionalParameterModel& additional = *models->additional();
    additional.initialize(false);
    // Entries 4 and 5 lie on either side of the limit: the switch is turned off at 0 and 4 and
    // stays on at 5 and 15.
    for (unsigned int entry : {0u, 4u, 5u, 15u}) {
        additional.asgnSw.part(entry)->param8.set(1, ADD::AsgnSw_Switch1, false);
    }
    tools.turnoffAssignableFuncSwitch();
    EXPECT_EQ(valueOf(additional.asgnSw.part(0)->param8, ADD::AsgnSw_Switch1), 0);
    EXPECT_EQ(valueOf(additional.asgnSw.part(4)->param8, ADD::AsgnSw_Switch1), 0);
    EXPECT_EQ(valueOf(additional.asgnSw.part(5)->param8, ADD::AsgnSw_Switch1), 1);
    EXPECT_EQ(valueOf(additional.asgnSw.part(15)->param8, ADD::AsgnSw_Switch1), 1);

    // This form announces the system value at index 2 as it stands. The form with a part number
    // below announces 1 instead and clears that entry's second switch.
    tools.changeoverControllerReset(true);
    EXPECT_THAT(system.seen, ElementsAre(Pair(2, valueOf(models->system()->system().param8, 2))));
    system.seen.clear();
    additional.asgnSw.part(3)->param8.set(1, ADD::AsgnSw_Switch2, false);
    tools.changeoverControllerReset(3, false);
    EXPECT_THAT(system.seen, ElementsAre(Pair(2, 1)));
    EXPECT_EQ(valueOf(additional.asgnSw.part(3)->param8, ADD::AsgnSw_Switch2), 0);
    // The reset must leave the ordinary origin behind, because the store messages that follow
    // depend on it.
    EXPECT_EQ(origins.current(), GroupId_UserEdit);

    // While the origin is the instrument itself, the store messages are held back and the count
    // returned is 0. The same system call sends one message as soon as the origin is taken back.
    origins.setup(GroupId_FromInstrument);
    EXPECT_EQ(tools.sendSysExGeneralOperateStoreSystem(), 0u);
    EXPECT_EQ(tools.sendSysExGeneralOperateStoreInformationMessage(0, 8, 1), 0u);
    origins.returns();
    EXPECT_THAT(bridge.messages(), IsEmpty());
    EXPECT_EQ(tools.sendSysExGeneralOperateStoreSystem(), 1u);
    EXPECT_THAT(bridge.messages(), ElementsAre(krqx::test::makerMessage(0x10, {0x70, 0x00, 0x07})));
    // The change-voice message belongs to the voice state only.
    bridge.clear();
    states.changeState(StateTyp_GeneralMulti);
    tools.sendSysExGeneralOperateChangeVoice();
    EXPECT_THAT(bridge.messages(), IsEmpty());
    // No MMS side yet: the stop events go nowhere.
    EXPECT_FALSE(tools.isConnectMmsEventPort());
    tools.sendMmsEventPortStopAllPlay(true, nullptr);
    tools.sendMmsEventPortStopArpeggio(false, nullptr);
}

} // namespace
} // namespace cma_test
