/*
 * Checks the commands that SendMessageTools hands to the tone generator, each recorded as a 32-bit
 * command word with its data bytes. Channel messages and interface commands go out at once. Bulk
 * data is first collected in the voice and waveform buffers and is sent only between
 * startAsSendTgBulk and finishAsSendTgBulk. The last test covers notifications, which the bridge
 * records in a list of their own.
 */
#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/assistant/RecevedMidiCtrlManagementTool.h"
#include "cma/send/SendMessageTools.h"
#include "cma/send/addresses/TG.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace CMA_vst_rack_qx {
namespace {

using krqx::test::Bytes;
using ::testing::ElementsAre;

class SendMessageToolsTg : public ::testing::Test {
protected:
    krqx::test::RecordingSendMessageBridge bridge;
    ActionStateManagementTool action{0};
    RecevedMidiCtrlManagementTool midiCtrl{16, 0};
    DeviceIdManagementTool deviceId{nullptr};
    SendMessageTools tools{&bridge, &action, &midiCtrl, &deviceId};
};

// Only the low four bits of the channel count: 0xF5 gives status 0xC5, where an unmasked value
// would turn it into a different status byte. The last argument of the first four calls selects
// the command word; 4, 1, 12 and 0x2A each lead to another one.
TEST_F(SendMessageToolsTg, ChannelMessagesMaskTheChannelAndRouteByOrigin) {
    tools.sendNoteOn(0x13, 60, 100, 4);
    tools.sendNoteOff(2, 60, 0, 1);
    tools.receiveProgramChange(0xF5, 7, 12);
    tools.sendControlChange(7, 100, 26, 0x2A);
    tools.sendControlChangeSosutenutoPedal(0x11);
    ASSERT_EQ(bridge.tg.size(), 5u);
    EXPECT_EQ(bridge.tg[0].command, 0x01000001u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0x93, 60, 100));
    EXPECT_EQ(bridge.tg[1].command, 0x01000002u);
    EXPECT_THAT(bridge.tg[1].data, ElementsAre(0x82, 60, 0));
    EXPECT_EQ(bridge.tg[2].command, 0x01000003u);
    EXPECT_THAT(bridge.tg[2].data, ElementsAre(0xC5, 7, 0));
    EXPECT_EQ(bridge.tg[3].command, 0x01000000u);
    EXPECT_THAT(bridge.tg[3].data, ElementsAre(0xBA, 7, 100));
    EXPECT_THAT(bridge.tg[4].data, ElementsAre(0xB1, 0x40, 0x00));
}

TEST_F(SendMessageToolsTg, ControllerResets) {
    tools.sendControllerResetOn(0x13);
    // Channel 0x13 is cut to 3. The first and the last command use a different command word from
    // the one checked at index 1, and the last puts pitch bend back to its centre, 00 40.
    ASSERT_EQ(bridge.tg.size(), 17u);
    EXPECT_EQ(bridge.tg[0].command, 0x01000003u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0xB3, 0x0B, 0x7F));
    EXPECT_EQ(bridge.tg[1].command, 0x01000007u);
    EXPECT_THAT(bridge.tg[1].data, ElementsAre(0xB3, 0x00, 0x40));
    EXPECT_THAT(bridge.tg[15].data, ElementsAre(0xB3, 0x0E, 0x00));
    EXPECT_EQ(bridge.tg[16].command, 0x01000003u);
    EXPECT_THAT(bridge.tg[16].data, ElementsAre(0xE3, 0x00, 0x40));

    bridge.clear();
    tools.sendCtrlChangeReset();
    // Eight messages for each of 16 channels make 128, so index 5 is still on channel 0 (0xB0) and
    // index 127 is the last one on channel 15 (0xBF).
    ASSERT_EQ(bridge.tg.size(), 128u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0xB0, 0x64, 0x01));
    EXPECT_THAT(bridge.tg[5].data, ElementsAre(0xB0, 0x65, 0x00));
    EXPECT_THAT(bridge.tg[127].data, ElementsAre(0xBF, 0x26, 0x00));
    for (const auto& c : bridge.tg) {
        EXPECT_EQ(c.command, 0x01000003u);
    }
}

TEST_F(SendMessageToolsTg, InterfaceCommands) {
    // The tempo is split with its high byte first: 0x1234 becomes 12 34, and the rest of the eight
    // bytes stays 0.
    tools.sendSetTempo(0x1234);
    tools.sendhBusMonitorInMute(3, 1);
    // Differs from the call before only in the first argument, which decides data byte 2: 3 gives
    // 1 and 2 gives 0.
    tools.sendhBusMonitorInMute(2, 1);
    tools.sendAudioInPartMute(1, 1);
    tools.storeTgPresetWaveform(4, 5, 0x0102);
    // Same arguments as the preset call, but the number 0x0102 does not appear in the user
    // command, whose last five bytes are 0.
    tools.storeTgUserWaveform(4, 5, 0x0102);
    ASSERT_EQ(bridge.tg.size(), 6u);
    EXPECT_EQ(bridge.tg[0].command, 0xF4200001u);
    EXPECT_EQ(bridge.tg[0].data, (Bytes{0x12, 0x34, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bridge.tg[1].command, 0xF0000100u);
    EXPECT_EQ(bridge.tg[1].data, (Bytes{0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(bridge.tg[2].data[2], 0);
    EXPECT_EQ(bridge.tg[3].command, 0xF0000301u);
    EXPECT_EQ(bridge.tg[4].command, 0xF4013F06u);
    EXPECT_EQ(bridge.tg[4].data, (Bytes{0x7F, 4, 5, 1, 1, 2, 0, 0}));
    EXPECT_EQ(bridge.tg[5].data, (Bytes{0x7F, 4, 5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tools.commonTgiBuffer().entryCount(), 0u);

    // Both start at 0, so the expected values can only come from the call, which fills them
    // through references.
    unsigned short first = 0;
    unsigned short second = 0;
    tools.sendGetZlmValue(first, second, 1, 2, 3);
    EXPECT_EQ(bridge.tg.back().command, 0xF4308004u);
    EXPECT_EQ(first, 0x0102);
    EXPECT_EQ(second, 0x0301);

    bridge.clear();
    tools.initNotePitchOffsetTableNumber();
    // 20 rows of 128 entries make 2560 commands. Index 128 * 19 + 5 therefore carries row 19 and
    // entry 5 in data bytes 2 and 3.
    ASSERT_EQ(bridge.tg.size(), 2560u);
    EXPECT_EQ(bridge.tg[128 * 19 + 5].data, (Bytes{0, 0, 19, 5, 0, 0, 0, 0}));
    EXPECT_EQ(bridge.tg[0].command, 0xF0000900u);
}

TEST_F(SendMessageToolsTg, BulksOnlyWhileRunningAndCounted) {
    EXPECT_FALSE(tools.storeTgBulkVoice(3, true));
    EXPECT_FALSE(tools.storeTgBulkWaveform(1, 2));
    // Collected before the start: it is not sent now, and the start throws it away, so it cannot
    // slip into the next bulk.
    tools.voiceTgiBuffer().addParameInterface(TG::VC_VOLUME, static_cast<unsigned char>(1));
    tools.sendTgBulkCategoryVoice(3);
    EXPECT_TRUE(bridge.tg.empty());

    tools.startAsSendTgBulk();
    EXPECT_EQ(tools.voiceTgiBuffer().entryCount(), 0u);
    tools.sendTgBulkCategoryVoice(3); // nothing collected: nothing sent
    EXPECT_TRUE(bridge.tg.empty());
    // 253 is 0xFD, which shows up as the entry count in the second byte of 0xF0FD0703; the last
    // byte is the argument 3.
    for (unsigned int i = 0; i < 253; ++i) {
        tools.voiceTgiBuffer().addParameInterface(TG::VC_VOLUME, i);
    }
    tools.sendTgBulkCategoryVoice(3);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0FD0703u);
    EXPECT_EQ(tools.voiceTgiBuffer().entryCount(), 0u);

    EXPECT_TRUE(tools.storeTgBulkVoice(3, true));
    EXPECT_EQ(bridge.tg.back().command, 0x01000000u);
    EXPECT_THAT(bridge.tg.back().data, ElementsAre(0x2F, 3, 0));
    EXPECT_TRUE(tools.storeTgBulkWaveform(1, 2));
    EXPECT_EQ(bridge.tg.back().command, 0x02000000u);
    EXPECT_EQ(bridge.tg.back().data, (Bytes{0x7F, 1, 2, 0, 0, 0, 0, 0}));

    tools.waveformTgiBuffer().addParameInterface(TG::WS_COMMAND, static_cast<unsigned char>(1));
    tools.sendTgBulkWaveform(2);
    EXPECT_EQ(bridge.tg.back().command, 0xF0010802u);
    // Finishing clears the action bit, and from then on the store calls refuse again and return
    // false, as before the start.
    tools.finishAsSendTgBulk();
    EXPECT_FALSE(action.check(ActionStatus_Execut_SendTgiBulk));
    EXPECT_FALSE(tools.storeTgBulkVoice(3, false));
}

TEST_F(SendMessageToolsTg, Notifications) {
    // The flag selects between two notifications, 1 for true and 2 for false.
    tools.sendPopupPleaseKeepPowerOn(true);
    tools.sendPopupPleaseKeepPowerOn(false);
    tools.sendPopupMixingVoiceFull();
    EXPECT_THAT(bridge.notifications, ElementsAre(1, 2, 19));
}

} // namespace
} // namespace CMA_vst_rack_qx
