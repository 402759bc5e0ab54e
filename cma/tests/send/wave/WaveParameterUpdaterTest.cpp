/*
 * Checks how edits to a wave model become tone-generator waveform commands, with no parameter
 * change beside them. An edit goes through the subscribed updater either straight to the recording
 * bridge or, while a waveform bulk is being prepared, into the waveform buffer until the bulk is
 * sent. The model's current part, element and key bank address the command, while the blocks being
 * watched are those at part 0, element 0, key bank 0. The origin of the change decides whether it
 * is sent at all.
 */
#include "cma/send/wave/WaveParameterUpdater.h"
#include "cma/model/wave/WaveParameterModel.h"
#include "cma/tests/support/TransmissionFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace cma_test {
namespace {

using Bytes = std::vector<unsigned char>;
using Keybank = WaveParameterModel::PartNode::ElementNode::KeybankNode;

// The four blocks the updater watches, by level and value width. Common16 belongs to the element,
// the other three to the key bank.
enum class Block { Common16, Keybank8, Keybank16, Keybank32 };

// A wave model of two parts, elements and key banks with the block updater subscribed as the
// assistant subscribes it, over a recording bridge and the send tools' waveform buffer. The
// selection names part 2, element 1 and key bank 0x0105. The updater goes first and ends its
// subscription.
class WaveUpdater : public ::testing::Test {
protected:
    // The selected part 2 and key bank 0x0105 lie outside the model's two of each. They only
    // supply numbers for the command, so they differ on purpose from the position 0, 0, 0 that
    // change() edits by default.
    WaveUpdater() {
        wave.startAsLocalServer("", false);
        wave.setCurrentPart(2);
        wave.setCurrentElement(1);
        wave.setCurrentKeybank(0x0105);
        updater.subscribe(wave);
    }

    // Sets one value in the given block; the value is cut to the width of that block. The defaults
    // name the watched position, and other positions serve to show that nothing is sent from
    // there.
    void change(Block block, unsigned int index, unsigned int value, unsigned int part = 0,
                unsigned int element = 0, unsigned int keybank = 0) {
        Keybank* bank = wave.keybank(part, element, keybank);
        switch (block) {
        case Block::Common16:
            wave.element(part, element)
                ->common.param16.set(static_cast<unsigned short>(value), index, true);
            break;
        case Block::Keybank8:
            bank->param8.set(static_cast<unsigned char>(value), index, true);
            break;
        case Block::Keybank16:
            bank->param16.set(static_cast<unsigned short>(value), index, true);
            break;
        case Block::Keybank32:
            bank->param32.set(value, index, true);
            break;
        }
    }
    // Hands out the same buffer the updater was built with, so a test sees exactly the entries the
    // updater collects.
    TGInterfaceBuffer& waveBuffer() { return assistant.getSendMessageTools()->waveformTgiBuffer(); }

    // The declaration order matters: the assistant needs the manager and the bridge, and the
    // updater's initialiser calls waveBuffer(), which already uses the assistant.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    krqx::test::RecordingSendMessageBridge bridge;
    TestAssistant assistant{&manager, &bridge};
    WaveParameterModel wave{&manager, {2, 2, 2}};
    WaveParameterUpdater updater{&assistant, &waveBuffer(), assistant.getSysExMessageBuffer()};
};

TEST_F(WaveUpdater, AnEditBecomesOneWaveformCommandForTheSelection) {
    struct Case {
        const char* what;
        Block block;
        unsigned int index;
        unsigned int value;
        Bytes entry; // empty: nothing is sent
    };
    // An entry is the element, the key bank in two bytes, a zero, then the value in four bytes,
    // highest first. Key bank 0x0105 gives 01 05, and 0x12345 gives 00 01 23 45. A common
    // parameter belongs to no key bank, so both of those bytes are zero. The last two rows have no
    // code and send nothing.
    const Case cases[] = {
        {"VOLUME", Block::Keybank8, 4, 100, {0x01, 0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x64}},
        {"WXC WAVE LOOP", Block::Keybank8, 18, 0x7F, {1, 1, 5, 0, 0, 0, 0, 0x7F}},
        {"WXC Z-1", Block::Keybank16, 0, 0xABCD, {1, 1, 5, 0, 0, 0, 0xAB, 0xCD}},
        {"START SAMPLE POINT", Block::Keybank32, 1, 0x12345, {1, 1, 5, 0, 0x00, 0x01, 0x23, 0x45}},
        {"SAMPLE RATE", Block::Keybank32, 0, 0xFEDCBA98u, {1, 1, 5, 0, 0xFE, 0xDC, 0xBA, 0x98}},
        {"KEYBANK TOTAL COUNT", Block::Common16, 0, 0x0203, {1, 0, 0, 0, 0, 0, 0x02, 0x03}},
        {"WMD ID START ADDRESS MONO/STEREO L", Block::Keybank32, 7, 5, {}},
        {"WMD ID START ADDRESS STEREO R", Block::Keybank32, 8, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bridge.clear();
        change(c.block, c.index, c.value);
        EXPECT_TRUE(bridge.sent.empty());
        // Outside a bulk the buffer must be empty again after each edit, or an old entry would go
        // out with the next command.
        EXPECT_EQ(waveBuffer().entryCount(), 0u);
        if (c.entry.empty()) {
            EXPECT_TRUE(bridge.tg.empty());
            continue;
        }
        ASSERT_EQ(bridge.tg.size(), 1u);
        // The low byte is the selected part, 2.
        EXPECT_EQ(bridge.tg[0].command, 0xF0000802u);
        EXPECT_EQ(bridge.tg[0].data, c.entry);
    }
    EXPECT_EQ(updater.keybankParam32Updater().keybankNumber(), 0x0105);
}

// Changing the selection after subscribing is enough to change the address: part 15 gives a
// command ending in 0F, and key bank 0x7FFF splits into 7F FF.
TEST_F(WaveUpdater, TheSelectionAddressesTheCommandAndOnlyTheEditKeybankIsWatched) {
    wave.setCurrentPart(15);
    wave.setCurrentElement(7);
    wave.setCurrentKeybank(0x7FFF);
    change(Block::Keybank8, 5, 64);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF000080Fu);
    EXPECT_EQ(bridge.tg[0].data, (Bytes{0x07, 0x7F, 0xFF, 0, 0, 0, 0, 64}));

    bridge.clear();
    // These edits each leave the watched position in one number only: key bank, element or part,
    // and for the common block element or part.
    change(Block::Keybank8, 4, 1, 0, 0, 1);
    change(Block::Keybank16, 0, 1, 0, 1, 0);
    change(Block::Keybank32, 0, 1, 1, 0, 0);
    change(Block::Common16, 0, 1, 0, 1);
    change(Block::Common16, 0, 1, 1, 0);
    EXPECT_TRUE(bridge.tg.empty());
}

TEST_F(WaveUpdater, AWaveformBulkCollectsTheEntriesUntilItIsSent) {
    SendMessageTools& tools = *assistant.getSendMessageTools();
    assistant.actions().on(ActionStatus_Execut_SendTgiBulkWave);
    change(Block::Keybank8, 4, 100);
    change(Block::Keybank16, 3, 0x0102);
    change(Block::Keybank32, 8, 9); // no code: not collected
    change(Block::Common16, 1, 7);
    EXPECT_TRUE(bridge.tg.empty());
    // Four edits were made, but the 32-bit one at index 8 has no code, which leaves three entries.
    ASSERT_EQ(waveBuffer().entryCount(), 3u);

    tools.sendTgBulkWaveform(2);
    assistant.actions().off(ActionStatus_Execut_SendTgiBulkWave);
    ASSERT_EQ(bridge.tg.size(), 1u);
    // The entry count sits from bit 16 upwards, so three entries give 0xF0030802. The data
    // compared are the eight bytes of the entry collected first, value 100.
    EXPECT_EQ(bridge.tg[0].command, 0xF0000802u + (3u << 16));
    EXPECT_EQ(bridge.tg[0].data, (Bytes{1, 1, 5, 0, 0, 0, 0, 100}));
    EXPECT_EQ(waveBuffer().entryCount(), 0u);

    // A voice bulk is not a waveform bulk: the edit goes out at once.
    bridge.clear();
    assistant.actions().on(ActionStatus_Execut_SendTgiBulk);
    change(Block::Keybank8, 4, 90);
    assistant.actions().off(ActionStatus_Execut_SendTgiBulk);
    EXPECT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(waveBuffer().entryCount(), 0u);
}

// Origin and action are set around the edit and taken back in reverse order, so no case leaks into
// the next.
TEST_F(WaveUpdater, OnlyAnAnswerToARequestIsNotSent) {
    struct Case {
        unsigned int origin;
        unsigned int actions;
        bool sent;
    };
    const Case cases[] = {
        {GroupId_UserEdit, 0, true},
        {GroupId_FromInstrument, 0, true},
        {GroupId_Derived, 0, true},
        {GroupId_UserEdit, ActionStatus_Execut_ReflectWave, true},
        {GroupId_RequestAnswer, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " actions " << c.actions);
        bridge.clear();
        assistant.groups().setup(c.origin);
        assistant.actions().on(c.actions);
        change(Block::Keybank16, 1, 33);
        assistant.actions().off(c.actions);
        assistant.groups().returns();
        EXPECT_EQ(bridge.tg.size(), c.sent ? 1u : 0u);
        EXPECT_TRUE(bridge.sent.empty());
        EXPECT_EQ(waveBuffer().entryCount(), 0u);
    }
}

// The other model is local and is destroyed before the fixture's updater, so unsubscribe() has to
// run before the test ends. The last edit uses a new value, 101, so that an updater still
// subscribed would have a change to send.
TEST_F(WaveUpdater, SubscribingAnotherModelLeavesTheFirst) {
    WaveParameterModel other{&manager, {1, 1, 1}};
    other.startAsLocalServer("", false);
    updater.subscribe(other);
    change(Block::Keybank8, 4, 100);
    EXPECT_TRUE(bridge.tg.empty());
    other.keybank(0, 0, 0)->param8.set(100, 4, true);
    EXPECT_EQ(bridge.tg.size(), 1u);
    updater.unsubscribe();
    other.keybank(0, 0, 0)->param8.set(101, 4, true);
    EXPECT_EQ(bridge.tg.size(), 1u);
}

} // namespace
} // namespace cma_test
