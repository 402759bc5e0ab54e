/*
 * Calls the system exclusive senders of SendMessageTools directly and compares the bytes that
 * arrive at the recording bridge. The parameter messages share one frame, F0 43 1n 7F 03, then
 * address and data, then F7, where n comes from the device number. That number also decides
 * whether anything is sent at all. Other tests cover state kept between calls, such as an
 * announced mode change, the lookup of favourite banks, and the kind under which a finished
 * message is handed over.
 */
#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/assistant/RecevedMidiCtrlManagementTool.h"
#include "cma/send/SendMessageTools.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace CMA_vst_rack_qx {
namespace {

using krqx::test::Bytes;
using ::testing::ElementsAre;

// Google Test builds a new fixture for each test, so a device number or an announced mode change
// left behind by one test cannot reach the next.
class SendMessageToolsSysEx : public ::testing::Test {
protected:
    // Changes the tool that the senders already point to, so the new number counts from the next
    // send on.
    void setDeviceNumber(unsigned char d) { deviceId.update(nullptr, d, 43); }

    krqx::test::RecordingSendMessageBridge bridge;
    ActionStateManagementTool action{0};
    RecevedMidiCtrlManagementTool midiCtrl{16, 0};
    // Tests that never set a number still expect 0x10 in the third byte, the same as for settings
    // 0 and 16.
    DeviceIdManagementTool deviceId{nullptr};
    // Declared last because it takes the addresses of the four members above, which are thus built
    // before it and destroyed after it.
    SendMessageTools tools{&bridge, &action, &midiCtrl, &deviceId};
};

TEST_F(SendMessageToolsSysEx, DeviceNumberRule) {
    struct Case {
        unsigned char setting;
        bool sent;
        unsigned char byte2;
    };
    // Settings 0 to 15 go into the low half of the byte, so 5 gives 0x15 and 15 gives 0x1F; 16
    // gives 0x10 just as 0 does. From 17 on nothing is sent.
    const Case cases[] = {{16, true, 0x10}, {0, true, 0x10}, {5, true, 0x15},
                          {15, true, 0x1F}, {17, false, 0},  {200, false, 0}};
    for (const Case& c : cases) {
        bridge.clear();
        setDeviceNumber(c.setting);
        tools.sendSysExModeChange(1);
        // The identity reply carries no device number in its bytes, but it is held back by the
        // same setting, so both sends are checked together.
        tools.sendSysExIdentityReply(0, 1);
        if (!c.sent) {
            EXPECT_TRUE(bridge.sent.empty()) << int(c.setting);
            continue;
        }
        ASSERT_EQ(bridge.sent.size(), 2u) << int(c.setting);
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, c.byte2, 0x7F, 0x03, 0x0A, 0x00, 0x01, 0x01, 0xF7));
        EXPECT_EQ(bridge.sent[0].kind, kMidiCommonMessage);
        EXPECT_EQ(bridge.sent[1].message.size(), 15u);
    }
}

TEST_F(SendMessageToolsSysEx, FixedMessages) {
    struct Case {
        const char* name;
        std::function<void(SendMessageTools&)> send;
        // Only the bytes between the common header and the closing F7; the loop adds the frame.
        Bytes addressAndData;
    };
    // The answer rows show that data ends at the first value above 0x7F: with 0x64, 0xFF, 0, 0
    // only 0x64 is sent, and a leading 0x80 leaves the bare address even though 1, 2, 3 follow.
    // The part set control cuts its value to seven bits instead, so 0x83 goes out as 0x03.
    const Case cases[] = {
        {"part set control", [](auto& t) { t.sendSysExPartSetControl(3); }, {0x0D, 0, 0, 3}},
        {"master number", [](auto& t) { t.sendSysExMasterNumberSelect(9); }, {0x0A, 0, 0, 9}},
        {"mode", [](auto& t) { t.sendSysExModeChange(2); }, {0x0A, 0, 1, 2}},
        {"compare", [](auto& t) { t.sendSysExCompareMode(1); }, {0x0A, 0, 2, 1}},
        {"audition", [](auto& t) { t.sendSysExSampleAuditionMode(1); }, {0x0A, 0, 3, 1}},
        {"quick setup", [](auto& t) { t.sendSysExQuickSetupNumber(4); }, {0x70, 2, 0, 4}},
        {"store information",
         [](auto& t) { t.sendSysExGeneralOperateStoreInformationMessage(1, 2, 3); },
         {0x70, 0, 0, 1, 2, 3}},
        {"copy mix voice",
         [](auto& t) { t.sendSysExGeneralOperateCopyMixVoice(5); },
         {0x70, 0, 3, 5}},
        {"change mix", [](auto& t) { t.sendSysExGeneralOperateChangeMix(); }, {0x70, 0, 4}},
        {"change voice", [](auto& t) { t.sendSysExGeneralOperateChangeVoice(); }, {0x70, 0, 5}},
        {"operate mode", [](auto& t) { t.sendSysExGeneralOperateModeChange(1); }, {0x70, 6, 0, 1}},
        {"store system", [](auto& t) { t.sendSysExGeneralOperateStoreSystem(); }, {0x70, 0, 7}},
        {"answer",
         [](auto& t) { t.sendSysEx(0x37, 2, 0x0E, 0x64, 0xFF, 0, 0); },
         {0x37, 2, 0x0E, 0x64}},
        {"answer of four",
         [](auto& t) { t.sendSysEx(0x41, 1, 0x03, 1, 2, 3, 4); },
         {0x41, 1, 3, 1, 2, 3, 4}},
        {"answer without data",
         [](auto& t) { t.sendSysEx(0x37, 2, 0x0E, 0x80, 1, 2, 3); },
         {0x37, 2, 0x0E}},
        {"part beyond 7 bits",
         [](auto& t) { t.sendSysExPartSetControl(0x83); },
         {0x0D, 0, 0, 0x03}},
    };
    for (const Case& c : cases) {
        bridge.clear();
        c.send(tools);
        ASSERT_EQ(bridge.sent.size(), 1u) << c.name;
        Bytes expected = {0xF0, 0x43, 0x10, 0x7F, 0x03};
        expected.insert(expected.end(), c.addressAndData.begin(), c.addressAndData.end());
        expected.push_back(0xF7);
        EXPECT_EQ(bridge.sent[0].message, expected) << c.name;
    }
}

// An announcement swallows exactly one change command, for the mix as well as for the voice. Of
// the five commands here the first of each announced pair is dropped, which leaves three messages.
TEST_F(SendMessageToolsSysEx, AnnouncedModeChangeSkipsOneChangeCommand) {
    tools.notifyModeChange(true);
    tools.sendSysExGeneralOperateChangeMix();
    tools.sendSysExGeneralOperateChangeMix();
    tools.notifyModeChange(true);
    tools.sendSysExGeneralOperateChangeVoice();
    tools.sendSysExGeneralOperateChangeVoice();
    tools.notifyModeChange(true);
    // Announcing false withdraws the pending skip, so the next command goes out.
    tools.notifyModeChange(false);
    tools.sendSysExGeneralOperateChangeVoice();
    ASSERT_EQ(bridge.sent.size(), 3u);
    EXPECT_EQ(bridge.sent[0].message[7], 0x04);
    EXPECT_EQ(bridge.sent[1].message[7], 0x05);
    EXPECT_EQ(bridge.sent[2].message[7], 0x05);
}

// The first argument selects bytes 8 and 9: 2 gives 37 06, while 7 has no entry of its own and
// gives 00 00. The second argument lands in byte 10, cut to seven bits, so 0x85 becomes 0x05.
TEST_F(SendMessageToolsSysEx, IdentityReply) {
    tools.sendSysExIdentityReply(2, 5);
    tools.sendSysExIdentityReply(7, 5);
    tools.sendSysExIdentityReply(3, 0x85); // version beyond 7 bits must not become a status byte
    ASSERT_EQ(bridge.sent.size(), 3u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAre(0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x43, 0x00, 0x41,
                                                    0x37, 0x06, 0x05, 0x00, 0x00, 0x7F, 0xF7));
    EXPECT_EQ(bridge.sent[0].kind, kMidiCommonMessage);
    EXPECT_EQ(bridge.sent[1].message[8], 0x00);
    EXPECT_EQ(bridge.sent[1].message[9], 0x00);
    EXPECT_EQ(bridge.sent[2].message[8], 0x39);
    EXPECT_EQ(bridge.sent[2].message[10], 0x05);
}

// The multi model's voice banks (MSB, LSB) and their program counts, in bank-index order, as
// the favourite flag looks them up.
struct TestBanks {
    static constexpr unsigned char rows[16][2] = {
        {63, 0}, {63, 1}, {63, 2},  {63, 3}, {63, 4},  {63, 5},  {63, 6},  {63, 7},
        {63, 8}, {63, 9}, {63, 10}, {0, 0},  {127, 0}, {63, 32}, {63, 40}, {63, 60}};
    // Runs parallel to the rows: bank 63/32 is row 13 and has 64 programs. A change to one array
    // needs the same change in the other.
    static constexpr unsigned char voiceProgramNumberSum[16] = {
        128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 1, 64, 32, 16};
    // Searches the rows in order and gives the position of the first match. Without withLast the
    // count is 15, which hides bank 63/60 in row 15.
    static bool getBankSelectIndx(unsigned char msb, unsigned char lsb, unsigned int& index,
                                  unsigned int& count, bool withLast) {
        count = withLast ? 16 : 15;
        for (index = 0; index < count; ++index) {
            if (rows[index][0] == msb && rows[index][1] == lsb) {
                return true;
            }
        }
        // After a failed search the loop leaves index equal to count, and 15 would name the hidden
        // last row; ~0u matches no row.
        index = ~0u;
        return false;
    }
};

TEST_F(SendMessageToolsSysEx, FavoriteFlagTargetsByBank) {
    struct Case {
        unsigned char msb, lsb, program;
        int target; // -1: nothing sent
    };
    // The target is not the bank index: bank 63/8 is row 8 but has target 0x0A, and bank 0/0 is
    // row 11 but has target 0x09. A program must lie below its bank's count, so 63/32 accepts 63
    // and refuses 64. An unknown bank such as 1/2 sends nothing.
    const Case cases[] = {
        {63, 0, 5, 0x00}, {63, 7, 127, 0x07}, {63, 8, 0, 0x0A}, {63, 10, 0, 0x0C},
        {0, 0, 0, 0x09},  {127, 0, 0, 0x21},  {127, 0, 1, -1},  {63, 32, 63, 0x20},
        {63, 32, 64, -1}, {63, 40, 31, 0x28}, {63, 40, 32, -1}, {63, 60, 0, -1},
        {1, 2, 0, -1},
    };
    for (const Case& c : cases) {
        bridge.clear();
        tools.sendSysExFavoriteOperateFavoriteFlag<TestBanks>(c.msb, c.lsb, c.program, 2);
        if (c.target < 0) {
            EXPECT_TRUE(bridge.sent.empty()) << int(c.msb) << "/" << int(c.lsb);
            continue;
        }
        ASSERT_EQ(bridge.sent.size(), 1u) << int(c.msb) << "/" << int(c.lsb);
        EXPECT_THAT(bridge.sent[0].message, ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x71,
                                                        c.target, c.program, 0x02, 0xF7));
    }
    setDeviceNumber(17);
    bridge.clear();
    tools.sendSysExFavoriteOperateFavoriteFlag<TestBanks>(63, 0, 0, 1);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(SendMessageToolsSysEx, FinishingHandsOverByKind) {
    SysExMessageBuffer buffer(sysExHeaderFormatBulkDump, 128);
    buffer.setHeader(0x10, 0x37, 0x02, 0x0E);
    buffer.setData(static_cast<unsigned char>(100));
    tools.sendMIDIChannelMessage(buffer, 2);
    // The buffer is used twice. The second message must hold 101 alone, with nothing left over
    // from the first.
    buffer.setHeader(0x10, 0x37, 0x02, 0x0E);
    buffer.setData(static_cast<unsigned char>(101));
    tools.sendMIDICommonMessage(buffer);
    ASSERT_EQ(bridge.sent.size(), 2u);
    EXPECT_EQ(bridge.sent[0].kind, kMidiChannelMessage);
    EXPECT_EQ(bridge.sent[0].part, 2u);
    EXPECT_EQ(bridge.sent[1].kind, kMidiCommonMessage);
    EXPECT_THAT(bridge.sent[1].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E, 101, 0xF7));
}

} // namespace
} // namespace CMA_vst_rack_qx
