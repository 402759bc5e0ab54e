/*
 * Takes the assistant through its general states and checks what a change does besides storing the
 * new state: messages to the instrument, events to the MMS side, saved voices, part switches, edit
 * flags and names. The first change away from main, or from a state that is no mode, tells the
 * instrument the mode; a later one sends a stop event to the MMS side instead. Leaving a state and
 * entering the next both write to the shared model, so the steps inside a test depend on their
 * order.
 */
#include "cma/model/additional/EditFlag.h"
#include "cma/tests/support/ContentJobsFixture.h"
#include "cma/tests/support/ParameterChangeMessage.h"

#include "syssrv/evtsrv/EventPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<unsigned char>;

constexpr unsigned int kDeviceNumber = 43; // system "param8"
constexpr unsigned int kPartSwitch = 0;    // multi part "param8"
constexpr unsigned int kVoiceWithArp = 19;
constexpr unsigned int kInsertionSwitch = 54;
constexpr unsigned int kVoiceVolume = 23; // voice common "param8"
constexpr unsigned int kNotAMode = 20;

// The device fills the low four bits under 0x10, so device 5 gives 0x15. It must stay below 16 or
// it would spill into the high bits. The mode is the last data byte.
Bytes modeChange(unsigned char device, unsigned char mode) {
    return krqx::test::makerMessage(static_cast<unsigned char>(0x10 | device),
                                    {0x0A, 0x00, 0x01, mode});
}

// The console's MMS side: a client of the assistant's port under its agreed name, which keeps the
// events it is sent.
class MmsSide : public EvtSrv_vst_rack_qx::EventPort {
public:
    // The port is connected as soon as the object is built, so create it before the state change
    // whose events matter.
    explicit MmsSide(EvtSrv_vst_rack_qx::EventPortManager* manager) : EventPort(manager) {
        connect(CmaEventPortName, CmaToMmsEventPortName);
    }
    // Disconnects while the port manager is still there: the object is local to a test, and the
    // manager belongs to the fixture.
    ~MmsSide() override { disconnect(nullptr); }
    unsigned int receiveMain(const char*, unsigned int type, EvtSrv_vst_rack_qx::MemoryHolder*,
                             EvtSrv_vst_rack_qx::MemoryHolder*) override {
        events.push_back(type);
        return 1;
    }
    std::vector<unsigned int> events;
};

class ModeStatesTest : public ContentJobsTest {
protected:
    // Writing the device number can itself cause traffic, so the bridge is emptied afterwards and
    // a test sees only what follows.
    void setDevice(unsigned char device) {
        system().system().param8.set(device, kDeviceNumber, false);
        bridge.clear();
    }
    unsigned char partParam(unsigned int part, unsigned int index) {
        return valueOf<unsigned char>(multi().part(part)->param8, index);
    }
};

TEST_F(ModeStatesTest, TheFirstChangeAwayFromMainTellsTheInstrumentTheMode) {
    EXPECT_EQ(assistant->currentState(), StateTyp_GeneralMain);
    struct Case {
        unsigned int state;
        unsigned char device;
        Bytes expected; // empty: nothing goes out
    };
    // The setting decides the device nibble: 16 goes out as device 0, 5 as itself, and 17 sends
    // nothing. The mode byte is 0 for voice, 5 for multi and 6 for demo.
    const Case cases[] = {
        {StateTyp_GeneralVoice, 16, modeChange(0, 0)},
        {StateTyp_GeneralMulti, 16, modeChange(0, 5)},
        {StateTyp_GeneralDemo, 5, modeChange(5, 6)},
        {StateTyp_GeneralMulti, 17, {}},
    };
    for (const Case& c : cases) {
        // A state that is no mode makes the next change a first one again.
        assistant->changeState(kNotAMode, FromConsole);
        // This comes after the change to kNotAMode because it also clears the bridge, which drops
        // whatever that change and the previous case sent.
        setDevice(c.device);
        assistant->changeState(c.state, FromConsole);
        std::vector<Bytes> modeMessages;
        for (const auto& sent : bridge.sent) {
            // A change may send other messages too. Mode messages are picked out by 0x0A, the
            // first payload byte, at index 5; the size is tested first so that the index is valid.
            if (sent.message.size() > 7 && sent.message[5] == 0x0A) {
                modeMessages.push_back(sent.message);
                EXPECT_EQ(sent.origin, GroupId_UserEdit);
            }
        }
        if (c.expected.empty()) {
            EXPECT_THAT(modeMessages, IsEmpty()) << c.state;
        } else {
            EXPECT_THAT(modeMessages, ElementsAre(c.expected)) << c.state;
        }
        EXPECT_EQ(assistant->currentState(), c.state);
        // Whatever origins a change sets up on the way have to be returned by its end, or later
        // edits would go out under the wrong one.
        EXPECT_EQ(assistant->getGroupIdTool()->current(), GroupId_UserEdit);
    }
}

TEST_F(ModeStatesTest, LaterChangesStopTheMmsSideInsteadAndTheCurrentStateChangesNothing) {
    MmsSide mms(manager.get());
    assistant->changeState(StateTyp_GeneralMulti, FromConsole);
    EXPECT_THAT(mms.events, IsEmpty());
    // Emptied so that the repeated change to the same state is measured alone; it must send
    // nothing at all.
    bridge.clear();
    assistant->changeState(StateTyp_GeneralMulti, FromConsole);
    EXPECT_THAT(bridge.sent, IsEmpty());
    EXPECT_THAT(mms.events, IsEmpty());

    assistant->changeState(StateTyp_GeneralVoice, FromConsole);
    EXPECT_THAT(mms.events, ElementsAre(EvtTyp_StopAll));
    // The change may still send messages, but none of them may be the mode message, which belongs
    // to a first change.
    for (const auto& sent : bridge.sent) {
        EXPECT_NE(sent.message, modeChange(0, 0));
    }
}

TEST_F(ModeStatesTest, TheVoiceModePlaysPartOneAloneWithItsSavedVoice) {
    // The voice mode has to be entered first: 63/9/17, written while it is active, is what leaving
    // it saves.
    enter(StateTyp_GeneralVoice);
    multi().part(0)->voice.set(63, 0, false);
    multi().part(0)->voice.set(9, 1, false);
    multi().part(0)->voice.set(17, 2, false);
    enter(StateTyp_GeneralMulti);
    EXPECT_EQ(valueOf<unsigned char>(additional().voice.param8, ADD::Voice_BankSelectLsb), 9);
    // Spoils what the next entry has to put right: the part's LSB and program, an insertion switch
    // on another part, and a voice volume that differs from its initial value.
    multi().part(0)->voice.set(0, 1, false);
    multi().part(0)->voice.set(3, 2, false);
    multi().part(3)->param8.set(1, kInsertionSwitch, false);
    voice(0).common.param8.set(5, kVoiceVolume, false);

    enter(StateTyp_GeneralVoice);
    // The part's bank and program come back from the saved copy, replacing the 0 and 3 written in
    // the multi mode.
    EXPECT_EQ(valueOf<unsigned char>(multi().part(0)->voice, 1), 9);
    EXPECT_EQ(valueOf<unsigned char>(multi().part(0)->voice, 2), 17);
    // The voice was reflected (63/9/17 is not stored: an initialised voice).
    voice(0).common.param8.setCurrentIndex(kVoiceVolume);
    // initial() takes no index and answers for the current one, so the index had to be set before
    // this comparison.
    EXPECT_EQ(valueOf(voice(0).common.param8, kVoiceVolume), voice(0).common.param8.initial());
    // The insertion switch ends up on part 0 alone: it is set here and cleared on part 3, where
    // the test had turned it on.
    EXPECT_EQ(partParam(0, kInsertionSwitch), 1);
    EXPECT_EQ(partParam(0, kPartSwitch), 1);
    // Both ends belong to the range, which makes eighteen switches. Among them are the receive
    // switches for program change, aftertouch and pitch bend at 26 to 28.
    for (unsigned int i = 24; i <= 41; ++i) {
        EXPECT_EQ(partParam(0, i), 1) << i;
    }
    EXPECT_EQ(partParam(0, kVoiceWithArp), 0);
    EXPECT_EQ(partParam(3, kInsertionSwitch), 0);
    EXPECT_EQ(assistant->getGroupIdTool()->current(), GroupId_UserEdit);
}

TEST_F(ModeStatesTest, LeavingAModeLeavesItsComparisonAndTheMultiModeResetsItsSelection) {
    enter(StateTyp_GeneralMulti);
    ModelParams<unsigned char>& multiFlags = additional().multi.param8;
    multiFlags.set(EditFlag_On, ADD::Multi_ModeEditCompare, false);
    multiFlags.set(EditFlag_Compare, ADD::Multi_ModeEditCompare, false);
    multiFlags.set(1, ADD::Multi_StoreCompareFlag, false);
    setName(multi().common.name, "Live Set");
    // Leaving the multi mode ends its comparison, clears the store compare flag and empties the
    // multi's name.
    enter(StateTyp_GeneralVoice);
    EXPECT_EQ(valueOf(multiFlags, ADD::Multi_ModeEditCompare), EditFlag_Off);
    EXPECT_EQ(valueOf(multiFlags, ADD::Multi_StoreCompareFlag), 0);
    // The first character is 1, so the buffer is not an empty string beforehand, and an empty
    // result must come from getFromServer.
    char name[21] = {1};
    multi().common.name.getFromServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                      multi().common.name.getRoot(), false);
    EXPECT_STREQ(name, "");

    ModelParams<unsigned char>& voiceFlags = additional().voice.part(0)->param8;
    voiceFlags.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
    voiceFlags.set(EditFlag_Compare, ADD::VoicePart_ModeEditCompare, false);
    multiFlags.set(4, ADD::Multi_CurrentSelectPart, false);
    // Leaves an MSB pending on part 2 with no LSB after it; entering the multi mode has to discard
    // it.
    assistant->getPartBankSelectTools(2)->setMsb(63);
    enter(StateTyp_GeneralMulti);
    EXPECT_EQ(valueOf(voiceFlags, ADD::VoicePart_ModeEditCompare), EditFlag_Off);
    // The selected part returns from 4 to 0, whereas the audio input selection starts at 1.
    EXPECT_EQ(valueOf(multiFlags, ADD::Multi_CurrentSelectPart), 0);
    EXPECT_EQ(valueOf(multiFlags, ADD::Multi_CurrentSelectAudioInputPart), 1);
    EXPECT_FALSE(assistant->getPartBankSelectTools(2)->isMsbEffective());

    // Demo runs the multi's exit steps and no entry of its own.
    additional().multi.param8.set(1, ADD::Multi_SoloSwitch, false);
    setName(multi().common.name, "Demo");
    enter(StateTyp_GeneralDemo);
    EXPECT_EQ(valueOf(multiFlags, ADD::Multi_SoloSwitch), 0);
    multi().common.name.getFromServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                      multi().common.name.getRoot(), false);
    EXPECT_STREQ(name, "");
}

TEST_F(ModeStatesTest, EventFifteenAnswersZeroThroughItsJob) {
    enter(StateTyp_GeneralMulti);
    EXPECT_EQ(client->sendEvent(true, EvtTyp_ReflectOfSystem, nullptr), JOB::Result_Accepted);
    std::vector<JobReceiver*> found;
    ASSERT_TRUE(assistant->getJobReceiver(EvtTyp_ReflectOfSystem, found));
    // Asks the job itself, without the port. Both holders are null, so this also shows that the
    // base job reads no request and writes no reply.
    EXPECT_EQ(found[0]->execEvent(nullptr, nullptr), JOB::Result_Accepted);
}

} // namespace
} // namespace cma_test
