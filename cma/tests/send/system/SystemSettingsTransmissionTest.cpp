/*
 * Edits the general system settings and checks what goes to the instrument, what goes to the tone
 * generator and whether the edit flag is set. An edit writes to the system block, the fixture's
 * subscribed updater turns it into a parameter change and a tone-generator command, and the bridge
 * records both in separate lists. bridge.order keeps their relative sequence, T for a
 * tone-generator command and M for a MIDI message. Device number, state, change origin and action
 * status then decide which of them go out.
 */
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/tests/support/SystemUpdaterFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr unsigned int kMasterVolume = 0;
// The gains are packed from here upwards, one bit each: index 9 is bit 0, index 10 bit 1 and index
// 15 bit 6.
constexpr unsigned int kFirstOutputGain = 9;
constexpr unsigned int kHBusAudioSetup = 30;
constexpr unsigned int kFsAssign = 34;
constexpr unsigned int kAssign1ControlNumber = 35;
constexpr unsigned int kDeviceNumber = 43;

class SystemSettingsTransmission : public SystemUpdaterTest {
protected:
    void edit(unsigned int index, unsigned char value) {
        system().system().param8.set(value, index, true);
    }
    void editTune(unsigned short value) { system().system().param16.set(value, 0, true); }
};

TEST_F(SystemSettingsTransmission, MasterVolumeGoesOutInEveryState) {
    for (unsigned int state :
         {StateTyp_GeneralVoice, StateTyp_GeneralMulti, StateTyp_GeneralDemo}) {
        SCOPED_TRACE(state);
        setState(state);
        bridge.forget();
        edit(kMasterVolume, 100);
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x00, 0x64, 0xF7));
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_EQ(bridge.tg[0].command, 0xF0000100u);
        EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0x64));
        EXPECT_EQ(bridge.order, "TM");
    }
}

TEST_F(SystemSettingsTransmission, OutputGainsTravelPackedAtOneAddress) {
    struct Case {
        unsigned int index;
        unsigned char value;
        unsigned char packed;
    };
    // Applied in order, so the later cases see the gains the earlier ones switched on.
    const Case cases[] = {
        {10, 1, 0x02}, // 3&4 on, the others off
        {15, 1, 0x42}, // 13&14 joins it
        {9, 1, 0x43},
        {10, 0, 0x41}, // switching one off keeps the others
    };
    // forget() empties the bridge but not the model, so the gains build up: 0x02, then 0x02 | 0x40
    // = 0x42, then 0x42 | 0x01 = 0x43, and clearing bit 1 leaves 0x41.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        bridge.forget();
        edit(c.index, c.value);
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x0F, c.packed, 0xF7));
        // The tone generator gets each gain on its own.
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, c.value));
    }
    // Packing happens in the message alone; the block still holds each gain under its own index.
    EXPECT_EQ(storedValue(system().system().param8, kFirstOutputGain + 1), 0);
}

TEST_F(SystemSettingsTransmission, MasterTuneTravelsAsFourNibbles) {
    struct Case {
        unsigned short value;
        unsigned char nibbles[4];
    };
    // Each nibble is one byte, highest first: 2047 is 0x7FF and becomes 0, 7, F, F, while 0x5A3
    // becomes 0, 5, A, 3.
    const Case cases[] = {{1024, {0, 4, 0, 0}}, {2047, {0, 7, 0xF, 0xF}}, {0x5A3, {0, 5, 0xA, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bridge.forget();
        editTune(c.value);
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x02, c.nibbles[0],
                                c.nibbles[1], c.nibbles[2], c.nibbles[3], 0xF7));
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_EQ(bridge.tg[0].command, 0xF0000100u);
        EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, c.nibbles[0], c.nibbles[1],
                                                   c.nibbles[2], c.nibbles[3]));
    }
}

TEST_F(SystemSettingsTransmission, ControlNumber64ReleasesTheSostenutoPedalFirstInVoiceState) {
    struct Case {
        unsigned int index;
        unsigned char value;
        unsigned int state;
        bool release;
    };
    // The release needs three things together: one of the listed control-number settings, the
    // value 64 and the voice state. The false rows each break just one of them.
    const Case cases[] = {
        {kAssign1ControlNumber, 64, StateTyp_GeneralVoice, true},
        {33, 64, StateTyp_GeneralVoice, true}, // RB
        {36, 64, StateTyp_GeneralVoice, true}, // Assign2
        {37, 64, StateTyp_GeneralVoice, true}, // BC
        {40, 64, StateTyp_GeneralVoice, true}, // assignable switch 1
        {41, 64, StateTyp_GeneralVoice, true}, // assignable switch 2
        {kAssign1ControlNumber, 64, StateTyp_GeneralMulti, false},
        {kAssign1ControlNumber, 63, StateTyp_GeneralVoice, false},
        {kFsAssign, 64, StateTyp_GeneralVoice, false},
        {38, 64, StateTyp_GeneralVoice, false}, // FC1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "index " << c.index << " value " << int(c.value) << " state " << c.state);
        setState(c.state);
        bridge.forget();
        edit(c.index, c.value);
        ASSERT_EQ(bridge.sent.size(), 1u);
        // Consecutive indexes have consecutive addresses from 0x2A for index 33, so 35 is expected
        // at 0x2C.
        EXPECT_EQ(bridge.sent[0].message[7], 0x2A + (c.index - 33));
        EXPECT_EQ(bridge.sent[0].message[8], c.value);
        if (c.release) {
            ASSERT_EQ(bridge.tg.size(), 1u);
            EXPECT_EQ(bridge.tg[0].command, 0x01000000u);
            // A control change for controller 64 with value 0 on the first MIDI channel. It has to
            // precede the parameter change, which the order check confirms.
            EXPECT_THAT(bridge.tg[0].data, ElementsAre(0xB0, 0x40, 0x00));
            EXPECT_EQ(bridge.order, "TM");
        } else {
            // These settings have no ordinary tone-generator command, so without the release
            // nothing goes there.
            EXPECT_TRUE(bridge.tg.empty());
        }
    }
}

TEST_F(SystemSettingsTransmission, HBusAudioSetupSendsOnlyTheMonitorSwitchToTheToneGenerator) {
    edit(kHBusAudioSetup, 1);
    EXPECT_EQ(bridge.order, "TM");
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000500u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x00, 0x27, 0x01, 0xF7));
    // The common buffer was emptied after the monitor command, so the next command carries only
    // its own entry.
    EXPECT_EQ(assistant.getSendMessageTools()->commonTgiBuffer().entryCount(), 0u);
    bridge.forget();
    edit(kMasterVolume, 90);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, 90));
}

TEST_F(SystemSettingsTransmission, ExtraStepsIgnoreTheChangeOrigin) {
    // Answering a request: the monitor command and the pedal release still go out, the ordinary
    // tone-generator command does not, and the edit flag stays.
    withOrigin(GroupId_RequestAnswer, [&] {
        edit(kHBusAudioSetup, 2);
        edit(kAssign1ControlNumber, 64);
        edit(kMasterVolume, 10);
    });
    // The bus setup gives TM and the control number gives TM, both through their extra step; the
    // volume adds the last M with no T. The release also depends on the voice state, in which the
    // fixture starts.
    EXPECT_EQ(bridge.order, "TMTMM");
    EXPECT_EQ(bridge.tg[0].command, 0xF0000500u);
    EXPECT_EQ(bridge.tg[1].command, 0x01000000u);
    EXPECT_EQ(modeEdit(), 0);
}

TEST_F(SystemSettingsTransmission, EditorOnlySettingsSendNothingButMarkTheEdit) {
    edit(kDeviceNumber, 5);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.tg.empty());
    EXPECT_EQ(modeEdit(), 1);
}

TEST_F(SystemSettingsTransmission, EditFlagFollowsTheOriginAndTheReflectStatus) {
    struct Case {
        unsigned int origin;
        unsigned int action;
        unsigned char flag;
        std::size_t messages;
        std::size_t tgCommands;
    };
    // A change from the instrument is not echoed to it but marks the edit; a request answer goes
    // to the instrument alone and leaves the flag. The reflect status withholds message and flag
    // even from a user edit, while the tone generator still hears of it.
    const Case cases[] = {
        {GroupId_UserEdit, 0, 1, 1, 1},
        {GroupId_FromInstrument, 0, 1, 0, 1},
        {GroupId_Derived, 0, 0, 0, 1},
        {GroupId_RequestAnswer, 0, 0, 1, 0},
        {GroupId_UserEdit, ActionStatus_Execut_ReflectMaster, 0, 0, 1},
    };
    unsigned char volume = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " action " << c.action);
        additional().utility.param8.set(0, ADD::Utility_ModeEdit, true);
        bridge.forget();
        assistant.getActionStateTool()->on(c.action);
        // The value rises with each row, so no row repeats the volume already stored.
        withOrigin(c.origin, [&] { edit(kMasterVolume, volume++); });
        assistant.getActionStateTool()->off(c.action);
        EXPECT_EQ(modeEdit(), c.flag);
        EXPECT_EQ(bridge.sent.size(), c.messages);
        EXPECT_EQ(bridge.tg.size(), c.tgCommands);
    }
}

TEST_F(SystemSettingsTransmission, DeviceNumberOffSendsNoParameterChange) {
    // 17 turns the device number off; the tone generator does not depend on it and still gets both
    // edits.
    assistant.getDeviceIdTool()->update(nullptr, 17, DeviceIdManagementTool::DeviceNumberIndex);
    edit(kMasterVolume, 3);
    editTune(1000);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(bridge.tg.size(), 2u);
    assistant.getDeviceIdTool()->update(nullptr, 5, DeviceIdManagementTool::DeviceNumberIndex);
    edit(kMasterVolume, 4);
    ASSERT_EQ(bridge.sent.size(), 1u);
    // The device number is added to 0x10 in the third byte, so 5 gives 0x15; the two edits made
    // while it was off are not sent later.
    EXPECT_EQ(bridge.sent[0].message[2], 0x15);
}

} // namespace
} // namespace cma_test
