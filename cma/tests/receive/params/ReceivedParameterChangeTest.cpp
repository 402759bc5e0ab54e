/*
 * Sends parameter changes through the address trees into the model and checks how the data bytes
 * become stored values. A test places the leaf handlers it needs under their addresses, sends
 * messages with change and reads the block back with valueOf. Plain fields join their bytes by
 * seven bits, while switch groups, effect types, detune, master tune and destinations have
 * packings of their own. Other tests cover the origin under which a write is reported, the limit
 * on insertion switches, the influence of the current state and the refusal of malformed messages.
 */
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/params/ReceivedArpeggioHandlers.h"
#include "cma/receive/params/ReceivedMultiHandlers.h"
#include "cma/receive/params/ReceivedSystemHandlers.h"
#include "cma/receive/params/ReceivedVoiceHandlers.h"
#include "cma/receive/params/RecevedMultiPartParam8.h"
#include "cma/receive/params/RecevedSystemParam16.h"
#include "cma/receive/params/RecevedSystemParam8.h"
#include "cma/receive/params/RecevedVoiceCommonParam8.h"
#include "cma/receive/params/RecevedVoiceElementParam8.h"
#include "cma/tests/support/ReceivedParamFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace cma_test {
namespace {

using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

class ReceivedParameterChange : public ReceivedParamTest {};

TEST_F(ReceivedParameterChange, ValuesAreDecodedByDataSizeAndWrittenIntoTheAddressedBlock) {
    // The braces list the middle address bytes the leaf is placed under. The leaf itself is built
    // with index and size only, so it has to take the instance from the address.
    place<SysExHighMulti>(0x37, {0x00, 0x01, 0x02}, 0x0E, new RecevedMultiPartParam8(11, 1));
    place<SysExHighMulti>(0x36, {0x30}, 0x05, new RecevedArpeggioCommonParam8(2, 2));
    place<SysExHighMulti>(0x38, {0x00, 0x05}, 0x38, new RecevedArpeggioPartParam16(0, 2));
    place<SysExHigh>(0x00, {0x30, 0x33}, 0x02, new RecevedSystemMicroTuningParam8(1, 2));
    place<SysExHigh>(0x00, {0x41}, 0x01, new RecevedSystemAudioInPartParam8(1, 1));
    place<SysExHigh>(0x00, {0x60, 0x61}, 0x08, new RecevedSystemQuickSetupParam8(0, 1));

    struct Case {
        const char* name;
        std::initializer_list<std::uint8_t> address;
        std::initializer_list<std::uint8_t> data;
        std::function<unsigned int()> stored;
        unsigned int expected;
    };
    // Two bytes are joined as first * 128 + second: 01 00 is 128, 01 10 is 144 and 03 7F is 511.
    // For an 8-bit block the sum is limited before it is narrowed: 02 00 is 256, which would
    // otherwise turn into 0, and it ends at 228 just as 511 does.
    const Case cases[] = {
        {"part volume, part 3",
         {0x37, 0x02, 0x0E},
         {0x50},
         [&] { return valueOf(multiPart(2), 11); },
         0x50},
        {"two bytes into an 8-bit block",
         {0x36, 0x30, 0x05},
         {0x01, 0x00},
         [&] { return valueOf(arpeggio().common().param8, 2); },
         128},
        {"two bytes over 255 into an 8-bit block are limited, then clamped",
         {0x36, 0x30, 0x05},
         {0x03, 0x7F},
         [&] { return valueOf(arpeggio().common().param8, 2); },
         228},
        {"two bytes of exactly 256 into an 8-bit block",
         {0x36, 0x30, 0x05},
         {0x02, 0x00},
         [&] { return valueOf(arpeggio().common().param8, 2); },
         228},
        {"two bytes into a 16-bit block, part 6",
         {0x38, 0x05, 0x38},
         {0x03, 0x7F},
         [&] { return valueOf(arpeggio().part(5)->param16, 0); },
         511},
        {"micro tuning of scale 4",
         {0x00, 0x33, 0x02},
         {0x01, 0x10},
         [&] { return valueOf(system().microTuning(3)->param8, 1); },
         144},
        {"audio-input part 2",
         {0x00, 0x41, 0x01},
         {0x21},
         [&] { return valueOf(system().audioInputPart(1)->param8, 1); },
         0x21},
        {"quick setup 2",
         {0x00, 0x61, 0x08},
         {0x01},
         [&] { return valueOf(system().quickSetup(1)->param8, 0); },
         1},
    };
    // Starts at 0, so that the 1 expected afterwards has to come from the message.
    system().quickSetup(1)->param8.set(0, 0, true);
    for (const Case& c : cases) {
        EXPECT_EQ(change(c.address, c.data), ReceiveResult_Handled) << c.name;
        EXPECT_EQ(c.stored(), c.expected) << c.name;
    }
    // The neighbours of the addressed instances keep their initial values.
    EXPECT_EQ(valueOf(multiPart(1), 11), 100u);
    EXPECT_EQ(valueOf(multiPart(3), 11), 100u);
    EXPECT_NE(valueOf(arpeggio().part(4)->param16, 0), 511u);
}

TEST_F(ReceivedParameterChange, ReceivedValueIsWrittenWithForceAndNotSentBack) {
    // Listens to the same arpeggio model and would send an edit out through the bridge; with it
    // present, an empty bridge shows that a received change is not echoed.
    ArpeggioParameterUpdater transmitter(&assistant, nullptr, assistant.getSysExMessageBuffer());
    transmitter.subscribe(arpeggio());
    Recorder<unsigned char> recorder(assistant.groups());
    auto& block = arpeggio().part(2)->param8;
    block.subscribe(&recorder, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    place<SysExHighMulti>(0x38, {0x02}, 0x09, new RecevedArpeggioPartParam8(6, 1));

    // The value already stored is sent once more. Without force the block would see no change and
    // the recorder no call.
    const unsigned char current = valueOf(block, 6);
    EXPECT_EQ(change({0x38, 0x02, 0x09}, {current}), ReceiveResult_Handled);
    EXPECT_THAT(recorder.calls, ElementsAre(Recorder<unsigned char>::Call{6, current, 7}));
    EXPECT_TRUE(bridge.sent.empty());

    // The same write as a user edit goes out: the transmitter is live.
    block.set(current, 6, true);
    EXPECT_THAT(bridge.messages(), ElementsAre(sent({0x38, 0x02, 0x09, current})));
    block.unsubscribe(&recorder, false);
}

TEST_F(ReceivedParameterChange, EffectTypeTakesBankMsbThenLsbFromItsTwoBytes) {
    // Built for index 1 with two bytes, yet the pair is split: 01 goes to index 0 and 0x10, which
    // is 16, to index 1. Joined by seven bits it would be 144.
    place<SysExHighMulti>(0x36, {0x01}, 0x00, new RecevedMultiReverbParam16(1, 2));
    place<SysExHighMulti>(0x36, {0x01}, 0x02, new RecevedMultiReverbParam16(4, 1));
    place<SysExHighMulti>(0x36, {0x01}, 0x03, new RecevedMultiReverbParam16(5, 2));
    auto& block = multi().reverb.getParam16();

    EXPECT_EQ(change({0x36, 0x01, 0x00}, {0x01, 0x10}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(block, 0), 1u);
    EXPECT_EQ(valueOf(block, 1), 16u);
    EXPECT_EQ(valueOf(block, 2), 4u); // the type the pair selects

    EXPECT_EQ(change({0x36, 0x01, 0x02}, {0x02}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(block, 4), 2u);
    EXPECT_EQ(change({0x36, 0x01, 0x03}, {0x00, 0x05}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(block, 5), 5u);
}

TEST_F(ReceivedParameterChange, PackedSwitchesAreWrittenOneByOneOnlyTheLastUnderTheMessagesOrigin) {
    place<SysExHighMulti>(0x37, {0x00}, 0x21, new RecevedMultiPartParam8(29, 1));
    Recorder<unsigned char> recorder(assistant.groups());
    auto& block = multiPart(0);
    block.subscribe(&recorder, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);

    // 0x7F switches on the whole group. Six switches from one data byte give six calls, and only
    // the last carries the origin of the message, so a listener waiting for that origin sees it
    // once, after the other five are written.
    EXPECT_EQ(change({0x37, 0x00, 0x21}, {0x7F}), ReceiveResult_Handled);
    using Call = Recorder<unsigned char>::Call;
    EXPECT_THAT(recorder.calls, ElementsAre(Call{29, 1, GroupId_FromInstrument},
                                            Call{30, 1, GroupId_FromInstrument},
                                            Call{31, 1, GroupId_FromInstrument},
                                            Call{32, 1, GroupId_FromInstrument},
                                            Call{33, 1, GroupId_FromInstrument}, Call{34, 1, 7}));
    EXPECT_EQ(assistant.groups().current(), GroupId_UserEdit); // brackets closed

    EXPECT_EQ(change({0x37, 0x00, 0x21}, {0x10}), ReceiveResult_Handled); // bit 4 is not used
    // A 0 bit switches off rather than leaving the switch alone: the six that were on must be off
    // now.
    for (unsigned int i = 29; i <= 34; ++i)
        EXPECT_EQ(valueOf(block, i), 0u) << i;
    block.unsubscribe(&recorder, false);
}

TEST_F(ReceivedParameterChange, OtherPackedGroupsReadTheirOwnByteAndBits) {
    place<SysExHighMulti>(0x37, {0x00}, 0x20, new RecevedMultiPartParam8(24, 1));
    place<SysExHighMulti>(0x37, {0x00}, 0x22, new RecevedMultiPartParam8(35, 1));
    place<SysExHigh>(0x00, {0x00}, 0x0F, new RecevedSystemParam8(9, 1));
    assistant.setState(StateTyp_GeneralVoice);
    place<SysExHighNormalVoice>(0x41, {0x00, 0x01}, 0x19, new RecevedVoiceElementParam8(22, 2));
    place<SysExHighNormalVoice>(0x41, {0x00, 0x01}, 0x1B, new RecevedVoiceElementParam8(28, 2));

    // Only the second byte counts, so the 7F in front sets nothing. 05 has bits 0 and 2 and turns
    // on 22 and 24; 06 in the next message has bits 1 and 2 and turns on 29 and 30, leaving 28
    // off.
    EXPECT_EQ(change({0x41, 0x01, 0x19}, {0x7F, 0x05}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x41, 0x01, 0x1B}, {0x00, 0x06}), ReceiveResult_Handled);
    auto& element = voice(0).element(1)->param8;
    std::vector<unsigned int> boxes;
    for (unsigned int i = 22; i <= 30; ++i)
        boxes.push_back(valueOf(element, i));
    EXPECT_THAT(boxes, ElementsAre(1, 0, 1, 0, 0, 0, 0, 1, 1));

    // 0x41 has bits 0 and 6 and turns on the two ends of the group, 9 and 15, with the five
    // between them off.
    EXPECT_EQ(change({0x00, 0x00, 0x0F}, {0x41}), ReceiveResult_Handled);
    std::vector<unsigned int> gains;
    for (unsigned int i = 9; i <= 15; ++i)
        gains.push_back(valueOf(system().system().param8, i));
    EXPECT_THAT(gains, ElementsAre(1, 0, 0, 0, 0, 0, 1));

    assistant.setState(StateTyp_GeneralMulti);
    EXPECT_EQ(change({0x37, 0x00, 0x20}, {0x14}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x37, 0x00, 0x22}, {0x41}), ReceiveResult_Handled);
    std::vector<unsigned int> receive;
    // Reads across three neighbouring groups, so a write that ran past its own group would show in
    // 29 to 34.
    for (unsigned int i = 24; i <= 41; ++i)
        receive.push_back(valueOf(multiPart(0), i));
    EXPECT_THAT(receive, ElementsAre(1, 0, 1, 0, 0, /*29-34 as initialised*/ 1, 1, 1, 1, 1, 1,
                                     /*35-41*/ 1, 0, 0, 0, 0, 0, 1));
}

// One message at 36 00 4D carries the switches of sixteen parts, so its leaf cannot take a part
// from the address as the other part parameters do. The tests start with no switch on.
class InsertionSwitches : public ReceivedParameterChange {
protected:
    InsertionSwitches() {
        place<SysExHighMulti>(
            0x36, {0x00}, 0x4D,
            new RecevedMultiPartParam8(RecevedMultiPartParam8::InsertionSwitchIndex, 4));
        multi().insertionSwitchAllOff();
    }
    std::vector<unsigned int> switches() {
        std::vector<unsigned int> on;
        for (unsigned int p = 0; p < 16; ++p)
            on.push_back(valueOf(multiPart(p), RecevedMultiPartParam8::InsertionSwitchIndex));
        return on;
    }
};

TEST_F(InsertionSwitches, AllSixteenOnLeavesTheFirstEightOn) {
    // Joined by seven bits, 3 * 16384 + 127 * 128 + 127 is 65535, one set bit for each of sixteen
    // parts. Parts are taken from the first on, so eight are on when the limit is reached and the
    // rest are refused.
    EXPECT_EQ(change({0x36, 0x00, 0x4D}, {0x00, 0x03, 0x7F, 0x7F}), ReceiveResult_Handled);
    EXPECT_THAT(switches(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(multi().insertionCount(), 8);
}

TEST_F(InsertionSwitches, PartsAreSwitchedInOrderAgainstTheLimitOfThatMoment) {
    for (unsigned int p = 8; p < 16; ++p)
        multiPart(p).set(1, RecevedMultiPartParam8::InsertionSwitchIndex, true);
    // Parts 1-7 on, the rest off: 1-7 are refused while 9-16 still hold all eight.
    EXPECT_EQ(change({0x36, 0x00, 0x4D}, {0x00, 0x00, 0x00, 0x7F}), ReceiveResult_Handled);
    // Nothing is on at the end: 9 to 16 free their places only after 1 to 7 have been tried, and
    // the refused parts are not tried again. Switching off first would leave seven on.
    EXPECT_THAT(switches(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(change({0x36, 0x00, 0x4D}, {0x00}), ReceiveResult_NoHandler); // four bytes needed
}

TEST_F(ReceivedParameterChange, FieldsWithTheirOwnPacking) {
    place<SysExHighMulti>(0x37, {0x00}, 0x11, new RecevedMultiPartParam8(13, 2));
    place<SysExHigh>(0x00, {0x00}, 0x02, new RecevedSystemParam16(0, 4));

    // The low halves are put together: A from 0A and 5 from 75 give A5, and the upper 7 of the
    // second byte is dropped.
    EXPECT_EQ(change({0x37, 0x00, 0x11}, {0x0A, 0x75}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(multiPart(0), 13), 0xA5u); // detune: two 4-bit halves
    // Master tune: the low nibbles of four bytes.
    EXPECT_EQ(change({0x00, 0x00, 0x02}, {0x10, 0x14, 0x20, 0x3A}), ReceiveResult_Handled);
    // 10 14 20 3A has the low halves 0, 4, 0 and A, so 040A is stored, which is 1034.
    EXPECT_EQ(valueOf(system().system().param16, 0), 0x040Au);

    assistant.setState(StateTyp_GeneralVoice);
    place<SysExHighNormalVoice>(0x40, {0x06}, 0x01, new RecevedVoiceCommonParam8(40, 2));
    place<SysExHighNormalVoice>(0x40, {0x06}, 0x03, new RecevedVoiceCommonParam8(41, 1));
    EXPECT_EQ(change({0x40, 0x06, 0x01}, {0x7F, 0x05}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(voiceCommon(0), 40), 5u); // a destination: the second byte alone
    EXPECT_EQ(change({0x40, 0x06, 0x03}, {0x50}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(voiceCommon(0), 41), 0x50u);
}

TEST_F(ReceivedParameterChange, VoiceChangesGoToTheEditedPartsVoiceInTheMultiState) {
    place<SysExHighNormalVoice>(0x40, {0x00}, 0x1F, new RecevedVoiceCommonParam8(5, 1));
    // The number counts from 0, so 4 means the voice that voiceCommon(4) returns; voice 0 is
    // checked as well, to rule out that the setting was ignored.
    assistant.setPartSetControl(4);
    EXPECT_EQ(change({0x40, 0x00, 0x1F}, {0x10}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(voiceCommon(4), 5), 0x10u);
    EXPECT_NE(valueOf(voiceCommon(0), 5), 0x10u);

    assistant.setState(StateTyp_GeneralVoice); // the voice state edits part 1's voice
    EXPECT_EQ(change({0x40, 0x00, 0x1F}, {0x20}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(voiceCommon(0), 5), 0x20u);
    // Still 0x10: the part chosen above no longer directs the change in the voice state, and the
    // second message left its voice alone.
    EXPECT_EQ(valueOf(voiceCommon(4), 5), 0x10u);
}

TEST_F(ReceivedParameterChange, VoiceModeFormsWorkOnlyInTheVoiceStateAndOnPartOne) {
    place<SysExHigh>(0x40, {0x01}, 0x23, new RecevedMultiReverbParam8ForVoiceMode(0, 1));
    place<SysExHigh>(0x40, {0x30}, 0x16, new RecevedArpeggioPartParam8ForVoiceMode(6, 1));
    auto& reverb = multi().reverb.getParam8();
    const unsigned int before = valueOf(reverb, 0);

    EXPECT_EQ(change({0x40, 0x01, 0x23}, {0x11}), ReceiveResult_RefusedState);
    EXPECT_EQ(valueOf(reverb, 0), before);
    EXPECT_EQ(request({0x40, 0x01, 0x23}), ReceiveResult_RefusedState);

    assistant.setState(StateTyp_GeneralVoice);
    EXPECT_EQ(change({0x40, 0x01, 0x23}, {0x11}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(reverb, 0), 0x11u);
    // 40 30 16 holds no part number; this form goes to arpeggio part 0 by itself.
    EXPECT_EQ(change({0x40, 0x30, 0x16}, {0x02}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(arpeggio().part(0)->param8, 6), 2u);
}

TEST_F(ReceivedParameterChange, MalformedMessagesChangeNothing) {
    place<SysExHighMulti>(0x37, {0x00, 0x01}, 0x0E, new RecevedMultiPartParam8(11, 1));
    place<SysExHighMulti>(0x38, {0x00}, 0x12, new RecevedArpeggioPartParam8(15, 2));
    const unsigned int volume = valueOf(multiPart(1), 11);
    const unsigned int rate = valueOf(arpeggio().part(0)->param8, 15);

    // Not 7-bit: the first value with the top bit, and one further up.
    EXPECT_EQ(change({0x37, 0x01, 0x0E}, {0x80}), ReceiveResult_RefusedContent);
    EXPECT_EQ(change({0x37, 0x01, 0x0E}, {0x90}), ReceiveResult_RefusedContent);
    // The first byte is valid here; a handler that wrote before looking at the second could
    // already have changed the value.
    EXPECT_EQ(change({0x38, 0x00, 0x12}, {0x00, 0x80}), ReceiveResult_RefusedContent);
    EXPECT_EQ(change({0x38, 0x00, 0x12}, {0x00, 0xF0}), ReceiveResult_RefusedContent);
    // The leaf takes one byte and needs F7 right behind it, but finds 0x11; the next message is
    // the reverse case, with F7 where a second data byte belongs.
    EXPECT_EQ(change({0x37, 0x01, 0x0E}, {0x10, 0x11}), ReceiveResult_NoHandler); // F7 misplaced
    EXPECT_EQ(change({0x38, 0x00, 0x12}, {0x01}), ReceiveResult_NoHandler);
    EXPECT_EQ(valueOf(multiPart(1), 11), volume);
    EXPECT_EQ(valueOf(arpeggio().part(0)->param8, 15), rate);

    // Called past the tree: a part beyond the model, a parameter beyond its block, no model set.
    RecevedMultiPartParam8 leaf(11, 1);
    // 0x10 is 16, one past the last of the sixteen part numbers, 0 to 15. No such address is
    // placed in the tree, so a direct call is needed to get this far, and the leaf must check the
    // range itself.
    const std::uint8_t beyond[] = {0x37, 0x10, 0x0E};
    const std::uint8_t data[] = {0x01, 0xF7};
    EXPECT_EQ(leaf.parameterChange(&assistant, beyond, data), ReceiveResult_NoHandler);
    EXPECT_EQ(leaf.request(&assistant, beyond), ReceiveResult_NoHandler);
    RecevedMultiPartParam8 outside(55, 1);
    const std::uint8_t part1[] = {0x37, 0x00, 0x0E};
    EXPECT_EQ(outside.parameterChange(&assistant, part1, data), ReceiveResult_NoHandler);
    EXPECT_EQ(leaf.parameterChange(nullptr, part1, data), ReceiveResult_NoHandler);
    // Comes last, because the checks before it need a model.
    assistant.setCoreModel(nullptr);
    EXPECT_EQ(leaf.parameterChange(&assistant, part1, data), ReceiveResult_NoHandler);
}

} // namespace
} // namespace cma_test
