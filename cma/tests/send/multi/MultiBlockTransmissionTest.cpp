/*
 * Edits the blocks of a multi and reads back both outputs of the recording bridge: the parameter
 * changes for the instrument and the commands for the tone generator. The state chooses the
 * address of a parameter change, or that there is none, while the tone generator is served in
 * every state tried here. Effect switches and insertion units alter what the tone generator is
 * told without altering the message. Two further tests follow an edit to the edit flags and, for
 * an assignable knob, on to the volumes of other parts.
 */
#include "cma/tests/support/MultiUpdaterFixture.h"

#include <gmock/gmock.h>

#include <cstring>

namespace cma_test {
namespace {

using CMA_vst_rack_qx::ADD::EfBypass_Insertion;
using CMA_vst_rack_qx::ADD::EfBypass_Master;
using CMA_vst_rack_qx::ADD::EfBypass_Reverb;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using MultiBlockTransmission = MultiUpdaterTest;

// The address a block's change reaches per state, and the tone-generator command it gives.
TEST_F(MultiBlockTransmission, EachBlockGoesToItsAddressOfTheState) {
    struct Case {
        const char* block;
        // Takes the value as an argument because the edits are not forced: 45, 46 and 47 make each
        // of the three states see a real change.
        std::function<void(unsigned char)> edit;
        Bytes multiState;      // empty: nothing
        Bytes voiceState;      // empty: nothing
        std::uint32_t command; // 0: no tone-generator command
    };
    const Case cases[] = {
        {"part EQ of part 6", [&](unsigned char v) { multi().part(5)->eq.param8.set(v, 1, false); },
         change(0x37, 0x05, 0x33, {0x45}), change(0x40, 0x00, 0x2F, {0x46}), 0xF0000205u},
        {"part voice of part 4", [&](unsigned char v) { multi().part(3)->voice.set(v, 2, false); },
         change(0x37, 0x03, 0x03, {0x45}), change(0x65, 0x00, 0x02, {0x46}), 0},
        {"audio input A/D",
         [&](unsigned char v) { multi().audioInputPart(0)->param8.set(v, 1, false); },
         change(0x39, 0x40, 0x01, {0x45}), change(0x00, 0x40, 0x01, {0x46}), 0xF0000300u},
        {"audio input hBus",
         [&](unsigned char v) { multi().audioInputPart(1)->param8.set(v, 1, false); },
         change(0x39, 0x41, 0x01, {0x45}), change(0x00, 0x41, 0x01, {0x46}), 0xF0000301u},
        {"reverb return", [&](unsigned char v) { multi().reverb.getParam8().set(v, 0, false); },
         change(0x36, 0x01, 0x23, {0x45}), change(0x40, 0x01, 0x23, {0x46}), 0xF0000500u},
        {"chorus send to reverb",
         [&](unsigned char v) { multi().chorus.getParam8().set(v, 2, false); },
         change(0x36, 0x02, 0x25, {0x45}), change(0x40, 0x02, 0x25, {0x46}), 0xF0000500u},
        {"master EQ gain 3",
         [&](unsigned char v) { multi().masterEq.getParam8().set(v, 8, false); },
         change(0x36, 0x10, 0x08, {0x45}),
         {},
         0xF0000500u},
        {"knob 2",
         [&](unsigned char v) { multi().common.param8.set(v, 27, false); },
         change(0x36, 0x00, 0x3E, {0x45}),
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        setState(StateTyp_GeneralMulti);
        bridge.clear();
        c.edit(0x45);
        setState(StateTyp_GeneralVoice);
        c.edit(0x46);
        setState(StateTyp_GeneralDemo);
        c.edit(0x47);
        // Holds the messages in the order of the edits, multi state first. The demo state adds
        // none, so an extra message from it would fail the comparison.
        std::vector<Bytes> expected;
        for (const Bytes* m : {&c.multiState, &c.voiceState}) {
            if (!m->empty()) {
                expected.push_back(*m);
            }
        }
        EXPECT_THAT(bridge.messages(), ElementsAreArray(expected));
        if (c.command == 0) {
            EXPECT_TRUE(bridge.tg.empty());
        } else {
            // Three equal commands, one per state: the demo edit reaches the tone generator
            // although it sends no message.
            EXPECT_THAT(tgCommands(), ElementsAre(c.command, c.command, c.command));
        }
    }
}

TEST_F(MultiBlockTransmission, NameGoesOutPerCharacterInTheMultiStateOnly) {
    // Twenty characters and a terminator; the initialiser fills the rest with zeros. The
    // characters after "Mix" are sent as well, the last one, index 19, to low byte 13 with data 0.
    char image[21] = "Mix";
    multi().common.name.setToServer(image, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                    multi().common.name.getRoot(), true);
    ASSERT_EQ(bridge.sent.size(), 20u);
    EXPECT_THAT(bridge.sent[2].message, ElementsAreArray(change(0x36, 0x00, 0x02, {'x'})));
    EXPECT_THAT(bridge.sent[19].message, ElementsAreArray(change(0x36, 0x00, 0x13, {0})));
    EXPECT_EQ(multiEditFlag(), 1);
}

TEST_F(MultiBlockTransmission, EffectSwitchesTakeTheEffectTypeOutOfTheToneGenerator) {
    auto& reverb = multi().reverb.getParam16();
    auto& switches = additional().efSwitch.param8;
    // The effect type is kept as two bytes, the high one at index 3 and the low one at index 2. It
    // must not be 0 here, or the switched-off case below would look the same.
    const unsigned int typeData = valueOf(reverb, 3) * 256u + valueOf(reverb, 2);
    ASSERT_NE(typeData, 0u);

    // A template number re-chosen sends the effect type (with the preset bit) before the
    // template's parameters.
    switches.set(0, EfBypass_Reverb, false);
    // Writes the value already there. Forcing it sends the template again without choosing another
    // one.
    reverb.set(valueOf(reverb, 4), 4, true);
    ASSERT_FALSE(bridge.tg.empty());
    EXPECT_EQ(bridge.tg[0].command, 0xF0000500u);
    // The preset bit is the top bit of the high byte: a type of 0102 would arrive as 81 02.
    EXPECT_EQ(bridge.tg[0].data[6], ((typeData | 0x8000u) >> 8) & 0xFF);
    EXPECT_EQ(bridge.tg[0].data[7], typeData & 0xFF);

    // Switched off ("off" is 1), the reverb is type 0 to the tone generator.
    switches.set(1, EfBypass_Reverb, false);
    bridge.clear();
    reverb.set(valueOf(reverb, 4), 4, true);
    ASSERT_FALSE(bridge.tg.empty());
    // Type 0 keeps the preset bit, which leaves 80 00 in the last two bytes.
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0x80, 0x00));

    // The master effect's switch sends 0 to the tone generator while it is off.
    auto& masterOn = multi().masterEffect.getParam8();
    switches.set(1, EfBypass_Master, false);
    bridge.clear();
    masterOn.set(1, 0, true);
    switches.set(0, EfBypass_Master, false);
    masterOn.set(1, 0, true);
    ASSERT_EQ(bridge.tg.size(), 2u);
    EXPECT_EQ(bridge.tg[0].data[7], 0);
    EXPECT_EQ(bridge.tg[1].data[7], 1);
    // The instrument receives 1 both times, so the switch changes only what the tone generator
    // hears.
    EXPECT_THAT(bridge.messages(),
                ElementsAre(change(0x36, 0x11, 0x23, {1}), change(0x36, 0x11, 0x23, {1})));
}

TEST_F(MultiBlockTransmission, InsertionBlocksReachTheToneGeneratorOnlyThroughTheAudioInputsUnit) {
    auto& insertionA = multi().insertion.block(0)->getParam16();
    insertionA.set(1, 0, true); // an effect type with parameters (bank 1/2)
    insertionA.set(2, 1, true);
    // A parameter the block's effect type lets change, and two values for it.
    unsigned int index = 5;
    // Which parameters can be changed depends on the effect type, so the loop tries each index
    // until a write of the old value plus one takes hold. The block is then left holding that new
    // value.
    unsigned short before = 0;
    for (; index <= 20; ++index) {
        before = valueOf(insertionA, index);
        insertionA.set(static_cast<unsigned short>(before + 1), index, true);
        if (valueOf(insertionA, index) != before) {
            break;
        }
    }
    ASSERT_LE(index, 20u);
    const unsigned short after = static_cast<unsigned short>(before + 1);
    // Index 5 is parameter 1 and gives 03; index 20 is parameter 16 and gives 21.
    const auto low = static_cast<unsigned char>(2 * index - 7); // parameter n at 03 + 2(n - 1)
    auto twoBytes = [](unsigned short v) -> Bytes {
        return {static_cast<unsigned char>((v >> 7) & 0x7F), static_cast<unsigned char>(v & 0x7F)};
    };

    bridge.clear();
    // The search left the other value in place, so going back to the old one is a change even
    // without the forcing.
    insertionA.set(before, index, true);
    EXPECT_TRUE(bridge.tg.empty()); // the audio-input part holds no unit
    EXPECT_THAT(bridge.messages(), ElementsAre(change(0x36, 0x03, low, twoBytes(before))));

    // Switching off the insertion of part index 6 frees its unit, which the audio input then takes
    // over. Without a unit of its own the edit above gave no command.
    part(6).set(0, 54, false);
    units().use(6, CMA_vst_rack_qx::MultiAdInsParam16ConvertUpdater::AudioInputOwner);
    bridge.clear();
    insertionA.set(after, index, true);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000640u);
    EXPECT_EQ(bridge.tg[0].data[1], units().tgiParameterCode(6));
    // The tone generator gets the same seven-bit pair as the message.
    EXPECT_EQ(bridge.tg[0].data[6], twoBytes(after)[0]);
    EXPECT_EQ(bridge.tg[0].data[7], twoBytes(after)[1]);

    // In the voice state the system's insertion block is addressed.
    setState(StateTyp_GeneralVoice);
    bridge.clear();
    insertionA.set(before, index, true);
    // Only the first address byte differs from the multi state, 00 in place of 36; block and
    // parameter bytes stay the same.
    EXPECT_THAT(bridge.messages(), ElementsAre(change(0x00, 0x03, low, twoBytes(before))));

    // Switched off, the template number carries type 0.
    additional().efSwitch.param8.set(1, EfBypass_Insertion, false);
    bridge.clear();
    insertionA.set(valueOf(insertionA, 4), 4, true);
    ASSERT_FALSE(bridge.tg.empty());
    // The command still names the audio input's unit, and only the type is emptied.
    EXPECT_THAT(bridge.tg[0].data,
                ElementsAre(0, units().tgiParameterCode(6), 0, 0, 0, 0, 0x80, 0));
}

TEST_F(MultiBlockTransmission, SharedBlocksMarkTheVoiceInTheVoiceStateAndPureMultiBlocksNothing) {
    setState(StateTyp_GeneralVoice);
    multi().masterEq.getParam8().set(70, 0, false);
    // Neither the master EQ nor this part parameter belongs to a voice, so an edit in the voice
    // state marks nothing at all.
    part(3).set(70, 11, false);
    EXPECT_EQ(multiEditFlag(), 0);
    EXPECT_EQ(voiceEditFlag(0), 0);

    multi().chorus.getParam8().set(70, 0, false);
    EXPECT_EQ(voiceEditFlag(0), 1);
    EXPECT_EQ(multiEditFlag(), 0);

    setState(StateTyp_GeneralMulti);
    multi().part(2)->eq.param8.set(70, 1, false);
    // The part EQ is also shared with the voice, but in the multi state the mark goes to the
    // multi.
    EXPECT_EQ(multiEditFlag(), 1);
}

// A knob assigned to control change 7 sets the volume of every part that receives on the channel
// of the current part, through the assistant's control-change entry.
TEST_F(MultiBlockTransmission, AssignableKnobPlaysOnThePartsOfTheCurrentPartsChannel) {
    constexpr unsigned int kVolume = 11; // multi part "param8"
    setState(StateTyp_GeneralMulti);
    auto& common = multi().common.param8;
    auto& system = models->system()->system().param8;
    system.set(16, 35, false);
    // Index 36 holds the control number for the knob at index 27: 7 here, and 0 further down for
    // none.
    system.set(7, 36, false);
    part(5).set(2, 1, false); // part 6 receives on the channel of part 3
    additional().multi.param8.set(2, CMA_vst_rack_qx::ADD::Multi_CurrentSelectPart, false);
    // Reads all sixteen parts, so that a volume set on a part of another channel is noticed too.
    auto volumes = [&] {
        std::vector<unsigned char> v;
        for (unsigned int p = 0; p < 16; ++p) {
            v.push_back(valueOf(part(p), kVolume));
        }
        return v;
    };
    const std::vector<unsigned char> before = volumes();

    common.set(70, 27, false);
    std::vector<unsigned char> expected = before;
    // Index 2 is the current part itself and index 5 the part moved to its channel; the other
    // fourteen keep their volume.
    expected[2] = expected[5] = 70;
    EXPECT_EQ(volumes(), expected);

    // Not from a control change, not in the voice state, not without a control number.
    assistant.getActionStateTool()->on(CMA_vst_rack_qx::ActionStatus_Execut_AsgnValFromCC);
    common.set(71, 27, false);
    assistant.getActionStateTool()->off(CMA_vst_rack_qx::ActionStatus_Execut_AsgnValFromCC);
    setState(StateTyp_GeneralVoice);
    common.set(72, 27, false);
    // Back in the multi state first, so that the missing control number is the only thing holding
    // the last edit back.
    setState(StateTyp_GeneralMulti);
    system.set(0, 36, false);
    common.set(73, 27, false);
    EXPECT_EQ(volumes(), expected);
}

} // namespace
} // namespace cma_test
