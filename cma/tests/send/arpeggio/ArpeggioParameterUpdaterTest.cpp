/*
 * Writes to an arpeggio model and compares the bytes that the subscribed updater hands to a
 * recording bridge. In the multi state the address carries the part's index; in the voice state it
 * comes from the type of the first voice, whichever part was edited. Further tests cover edits
 * that have no address, which still raise an edit flag, and edits during a bulk preparation, which
 * raise none. The last test reads the address tables directly, without a model or an updater.
 */
#include "cma/send/arpeggio/ArpeggioParameterUpdater.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/tests/support/VoiceModelSetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace cma_test {
namespace {

using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using Bytes = std::vector<unsigned char>;

// The voices and the additional model; the voices can be hidden, so that the first part's voice
// type is not known.
class ArpeggioTestModelSet : public VoiceAndAdditionalModelSet {
public:
    using VoiceAndAdditionalModelSet::VoiceAndAdditionalModelSet;
    // Returning null for every part while hidden leaves the updater no voice to read the type
    // from. The switch can be turned during a test, since it is looked at on each call.
    VoiceParameterModel* voice(unsigned int part) override {
        return voicesHidden ? nullptr : VoiceAndAdditionalModelSet::voice(part);
    }
    bool voicesHidden = false;
};

// Picks the parameter block that change() writes to; the part number is ignored for the two common
// blocks.
enum class Block { Common8, Common16, Part8, Part16 };

// An arpeggio model with the block updater subscribed as the assistant subscribes it, over a
// recording bridge. The updater goes first and ends its subscription.
class ArpeggioUpdater : public ::testing::Test {
protected:
    ArpeggioUpdater() {
        assistant.setCoreModel(&models);
        arpeggio.startAsLocalServer("", false);
        arpeggio.initialize(false, true, true);
        updater.subscribe(arpeggio);
    }
    // Members are destroyed in reverse order, so the model set goes before the assistant. Clearing
    // the pointer here, while both still exist, keeps the assistant from holding a dangling one.
    ~ArpeggioUpdater() override { assistant.setCoreModel(nullptr); }

    // A user edit (forced, so that it is passed on even when unchanged).
    void change(Block block, unsigned int part, unsigned int index, unsigned int value) {
        switch (block) {
        case Block::Common8:
            arpeggio.common().param8.set(static_cast<unsigned char>(value), index, true);
            break;
        case Block::Common16:
            arpeggio.common().param16.set(static_cast<unsigned short>(value), index, true);
            break;
        case Block::Part8:
            arpeggio.part(part)->param8.set(static_cast<unsigned char>(value), index, true);
            break;
        case Block::Part16:
            arpeggio.part(part)->param16.set(static_cast<unsigned short>(value), index, true);
            break;
        }
    }
    // Puts the fixed header and the end byte around address and data: 38 02 07 02 becomes F0 43 10
    // 7F 03 38 02 07 02 F7.
    static Bytes parameterChange(std::initializer_list<unsigned char> addressAndData) {
        Bytes bytes{0xF0, 0x43, 0x10, 0x7F, 0x03};
        bytes.insert(bytes.end(), addressAndData);
        bytes.push_back(0xF7);
        return bytes;
    }
    // Only voice 0 is set, because its type alone decides the address in the voice state.
    void setFirstVoiceType(unsigned char type) { models.voice(0)->common.type.set(type, false); }
    unsigned char multiFlag() {
        unsigned char v = 0;
        models.additionalModel.multi.param8.get(v, ADD::Multi_ModeEditCompare, false);
        return v;
    }
    unsigned char firstVoiceFlag() {
        unsigned char v = 0;
        models.additionalModel.voice.part(0)->param8.get(v, ADD::VoicePart_ModeEditCompare, false);
        return v;
    }

    // The order of these members matters: the assistant is built from the manager and the bridge,
    // and the updater asks the finished assistant for its message buffer.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    krqx::test::RecordingSendMessageBridge bridge;
    TestAssistant assistant{&manager, &bridge};
    ArpeggioTestModelSet models{&manager};
    ArpeggioParameterModel arpeggio{&manager};
    ArpeggioParameterUpdater updater{&assistant, nullptr, assistant.getSysExMessageBuffer()};
};

struct SendCase {
    const char* what;
    Block block;
    unsigned int part;
    unsigned int index;
    unsigned int value;
    Bytes expected; // empty: nothing is sent
};

// The second address byte is the part's index, so part 3 gives 38 02 and part 16 gives 38 0F.
// Values that need more than seven bits are split high part first: 300 is 2 * 128 + 44, sent as 02
// 2C, and 0x1234 is 36 * 128 + 52, sent as 24 34. The width belongs to the parameter and not to
// the value, so a Gate Time Rate Offset of 100 still takes two bytes, 00 64.
TEST_F(ArpeggioUpdater, MultiStateAddressesEachPartsOwnArpeggio) {
    const SendCase cases[] = {
        {"part 3 Hold", Block::Part8, 2, 4, 2, parameterChange({0x38, 0x02, 0x07, 0x02})},
        {"Tempo 300", Block::Common16, 0, 0, 300, parameterChange({0x36, 0x30, 0x01, 0x02, 0x2C})},
        {"common Switch", Block::Common8, 0, 0, 1, parameterChange({0x36, 0x30, 0x03, 0x01})},
        {"Swing Offset", Block::Common8, 0, 5, 200,
         parameterChange({0x36, 0x30, 0x0B, 0x01, 0x48})},
        {"Select", Block::Common8, 0, 6, 3, parameterChange({0x36, 0x30, 0x00, 0x03})},
        {"part 5 MIDI Out Channel", Block::Part8, 4, 2, 5,
         parameterChange({0x38, 0x04, 0x02, 0x05})},
        {"part 1 Swing", Block::Part8, 0, 17, 200, parameterChange({0x38, 0x00, 0x1A, 0x01, 0x48})},
        {"part 1 Velocity Rate Offset ARP1", Block::Part8, 0, 26, 130,
         parameterChange({0x38, 0x00, 0x24, 0x01, 0x02})},
        {"part 16 Gate Time Rate Offset ARP5", Block::Part8, 15, 35, 100,
         parameterChange({0x38, 0x0F, 0x36, 0x00, 0x64})},
        {"part 16 Assign Type SF5", Block::Part16, 15, 4, 0x1234,
         parameterChange({0x38, 0x0F, 0x40, 0x24, 0x34})},
    };
    assistant.setState(StateTyp_GeneralMulti);
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.what);
        bridge.clear();
        change(c.block, c.part, c.index, c.value);
        // Has to be an ASSERT, since the next lines read the first entry.
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_EQ(bridge.sent[0].message, c.expected);
        EXPECT_EQ(bridge.sent[0].kind, kMidiCommonMessage);
    }
}

TEST_F(ArpeggioUpdater, VoiceStateSendsEveryPartToTheEditedVoicesArpeggio) {
    struct VoiceCase {
        unsigned char voiceType;
        SendCase send;
    };
    // The two Loop cases edit parts 6 and 1 and expect the same address, 46 30 13, because the
    // part number plays no role here. The first address byte is 40 for a normal voice and 46 for a
    // drum voice. Splitting works as in the multi state: 128 goes out as 01 00, and 3822, which is
    // 29 * 128 + 110, as 1D 6E.
    const VoiceCase cases[] = {
        {VoiceType_Drum,
         {"part 6 Loop, drum", Block::Part8, 5, 3, 0, parameterChange({0x46, 0x30, 0x13, 0x00})}},
        {VoiceType_Drum,
         {"part 1 Loop, drum", Block::Part8, 0, 3, 1, parameterChange({0x46, 0x30, 0x13, 0x01})}},
        {VoiceType_Normal,
         {"part 6 Hold, normal", Block::Part8, 5, 4, 2, parameterChange({0x40, 0x30, 0x14, 0x02})}},
        {VoiceType_Normal,
         {"Gate Time Rate Offset ARP5", Block::Part8, 9, 35, 128,
          parameterChange({0x40, 0x30, 0x43, 0x01, 0x00})}},
        {VoiceType_Drum,
         {"Assign Type SF1, drum", Block::Part16, 3, 0, 3822,
          parameterChange({0x46, 0x30, 0x45, 0x1D, 0x6E})}},
        {VoiceType_Normal,
         {"Select, normal", Block::Common8, 0, 6, 3, parameterChange({0x40, 0x30, 0x00, 0x03})}},
        {VoiceType_Drum,
         {"Select, drum", Block::Common8, 0, 6, 3, parameterChange({0x46, 0x30, 0x00, 0x03})}},
        {VoiceType_Drum,
         {"Tempo, drum", Block::Common16, 0, 0, 300,
          parameterChange({0x46, 0x30, 0x01, 0x02, 0x2C})}},
        // What a voice's arpeggio does not have.
        {VoiceType_Normal, {"MIDI Out Switch", Block::Part8, 2, 1, 1, {}}},
        {VoiceType_Drum, {"MIDI Out Channel", Block::Part8, 2, 2, 3, {}}},
        {VoiceType_Normal, {"common Switch", Block::Common8, 0, 0, 1, {}}},
        {VoiceType_Normal, {"Synchro Quantize Value", Block::Common8, 0, 1, 2, {}}},
        {VoiceType_Drum, {"Velocity Rate Offset", Block::Common8, 0, 4, 100, {}}},
    };
    assistant.setState(StateTyp_GeneralVoice);
    for (const VoiceCase& c : cases) {
        SCOPED_TRACE(c.send.what);
        // The type changes between cases while the subscription stays, so the updater has to
        // choose the address at each edit. The bridge is cleared afterwards, so that only the edit
        // itself is counted.
        setFirstVoiceType(c.voiceType);
        bridge.clear();
        change(c.send.block, c.send.part, c.send.index, c.send.value);
        if (c.send.expected.empty()) {
            EXPECT_TRUE(bridge.sent.empty());
        } else {
            ASSERT_EQ(bridge.sent.size(), 1u);
            EXPECT_EQ(bridge.sent[0].message, c.send.expected);
        }
    }
}

TEST_F(ArpeggioUpdater, WithoutAnAddressTheEditStillCounts) {
    // The demo state has no arpeggio address; in the voice state an unknown voice type has none.
    struct Case {
        const char* what;
        unsigned int state;
        bool voicesHidden;
        unsigned char voiceFlag, multiFlag;
    };
    // The state alone picks the flag: the multi's in the demo state, the first voice's in the
    // voice state, even when that voice cannot be read.
    const Case cases[] = {
        {"demo", StateTyp_GeneralDemo, false, EditFlag_Off, EditFlag_On},
        {"voice type unknown", StateTyp_GeneralVoice, true, EditFlag_On, EditFlag_Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        models.additionalModel.multi.param8.set(EditFlag_Off, ADD::Multi_ModeEditCompare, true);
        models.additionalModel.voice.part(0)->param8.set(EditFlag_Off,
                                                         ADD::VoicePart_ModeEditCompare, true);
        assistant.setState(c.state);
        models.voicesHidden = c.voicesHidden;
        bridge.clear();
        // One edit each for a part block, the common 16-bit block and the common 8-bit block;
        // silence and flags are checked after all three.
        change(Block::Part8, 4, 4, 2);
        change(Block::Common16, 0, 0, 120);
        change(Block::Common8, 0, 6, 1);
        EXPECT_TRUE(bridge.sent.empty());
        EXPECT_EQ(firstVoiceFlag(), c.voiceFlag);
        EXPECT_EQ(multiFlag(), c.multiFlag);
    }
}

TEST_F(ArpeggioUpdater, NothingGoesOutWhileEitherToneGeneratorBulkIsPrepared) {
    assistant.setState(StateTyp_GeneralMulti);
    // Each of the two actions is switched on alone, so either one by itself has to hold the edits
    // back.
    for (unsigned int bulk :
         {ActionStatus_Execut_SendTgiBulk, ActionStatus_Execut_SendTgiBulkWave}) {
        SCOPED_TRACE(bulk);
        models.additionalModel.multi.param8.set(EditFlag_Off, ADD::Multi_ModeEditCompare, true);
        bridge.clear();
        assistant.actions().on(bulk);
        change(Block::Part8, 1, 4, 2);
        change(Block::Common16, 0, 0, 200);
        // Switched off before the checks, so that the next pass and the final edit start without
        // it.
        assistant.actions().off(bulk);
        EXPECT_TRUE(bridge.sent.empty());
        EXPECT_TRUE(bridge.tg.empty());
        // Unlike an edit without an address, one made during the preparation does not count as an
        // edit.
        EXPECT_EQ(multiFlag(), EditFlag_Off);
    }
    // Repeats an edit that was held back. It is passed on although the value is unchanged, because
    // change() forces it, and it shows that the updater still listens once both actions are off.
    change(Block::Part8, 1, 4, 2);
    EXPECT_EQ(bridge.sent.size(), 1u);
}

// A voice's arpeggio lies at the multi part's low byte + 0D, in the same place for normal and
// drum voices; only the MIDI output settings are missing.
TEST(ArpeggioAddressTables, VoiceAddressesFollowTheMultiPartAddresses) {
    // The ASSERT macros return from the enclosing function, so the lambda must return void; a
    // failure ends the check of that one group of tables and the next call still runs.
    auto check = [](const auto& multi, const auto& normal, const auto& drum, bool withMidiOut) {
        for (std::size_t i = 0; i < std::size(multi); ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(multi[i], nullptr);
            EXPECT_EQ(multi[i][0], 0x38);
            // The tables hold the address of the first part; the multi state test above shows the
            // part index in this byte of the message.
            EXPECT_EQ(multi[i][1], 0x00);
            // Indices 1 and 2 are the MIDI output settings in the 8-bit table only. The flag keeps
            // the same indices of the 16-bit table from being skipped.
            if (withMidiOut && (i == 1 || i == 2)) {
                EXPECT_EQ(normal[i], nullptr);
                EXPECT_EQ(drum[i], nullptr);
                continue;
            }
            ASSERT_NE(normal[i], nullptr);
            ASSERT_NE(drum[i], nullptr);
            // Hold lies at 07 in a multi part and so at 14 in a voice, and Gate Time Rate Offset
            // ARP5 at 36 and 43. The sum is an int, hence the cast back to a byte.
            const unsigned char low = static_cast<unsigned char>(multi[i][2] + 0x0D);
            EXPECT_THAT(Bytes(normal[i], normal[i] + 3), ::testing::ElementsAre(0x40, 0x30, low));
            EXPECT_THAT(Bytes(drum[i], drum[i] + 3), ::testing::ElementsAre(0x46, 0x30, low));
        }
    };
    check(sysExMultiArpPartParam8Table, sysExNormalVoiceArpPartParam8Table,
          sysExDrumVoiceArpPartParam8Table, true);
    check(sysExMultiArpPartParam16Table, sysExNormalVoiceArpPartParam16Table,
          sysExDrumVoiceArpPartParam16Table, false);
}

} // namespace
} // namespace cma_test
