/*
 * Calls the assistant's receive methods directly and checks the effects in the model, in the
 * commands and messages recorded by the bridge, and in the origin under which values are written.
 * A bank select waits on its channel until a program change uses or discards it, and the general
 * state decides which banks are accepted. Control changes are matched against the controller
 * numbers in the system block and also go to handlers of their own. The numbers come from outside,
 * so out-of-range ones must leave no trace.
 */
#include "cma/tests/support/ReceivedMidiFixture.h"

#include "cma/receive/ReceiveResult.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMain;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Multi part "param8".
constexpr unsigned int kPartVolume = 11;
constexpr unsigned int kReceiveProgramChange = 26;
constexpr unsigned int kReceiveAfterTouch = 27;
constexpr unsigned int kReceivePitchBend = 28;
constexpr unsigned int kPartCutoff = 52;
// System "param8".
constexpr unsigned int kRibbonNumber = 33;
constexpr unsigned int kFootSwitchNumber = 34;
constexpr unsigned int kFoot1Number = 38;
constexpr unsigned int kArpSwitchNumber = 28;
// The route of tone-generator MIDI commands for the knobs' origin.
constexpr std::uint32_t kKnobRoute = 0x01000008u;
constexpr unsigned int kFromConsole = 7;
// Besides choosing the origin of a program change, this number is refused by the arpeggio
// functions, as the loop over 4 and 10 below shows.
constexpr unsigned int kConsoleVoiceChange = 4;

using Voice = std::vector<unsigned char>; // bank select MSB, LSB, program number

class ReceivedChannelMessagesTest : public ReceivedMidiTest {
protected:
    ReceivedChannelMessagesTest() {
        // The voices themselves are not loaded here: these tests are about the part's selection.
        models().enableProgramChange(false);
    }
    Voice voiceOf(unsigned int part) {
        auto& voice = multi().part(part)->voice;
        return {valueOf(voice, 0), valueOf(voice, 1), valueOf(voice, 2)};
    }
    // The program number at index 2 is written last, and a change of it ends a pending bank
    // select. Call this before bankSelect, not after it.
    void setVoice(unsigned int part, const Voice& v) {
        for (unsigned int i = 0; i < 3; ++i) {
            multi().part(part)->voice.set(v[i], i, false);
        }
    }
    // A negative value leaves that message out, which is how a case sends an MSB without an LSB.
    // Control change 0 carries the MSB and 32 the LSB.
    void bankSelect(unsigned char channel, int msb, int lsb) {
        if (msb >= 0) {
            EXPECT_EQ(assistant->receiveControlChange(0, static_cast<unsigned char>(msb),
                                                      kFromConsole, channel),
                      ReceiveResult_Handled);
        }
        if (lsb >= 0) {
            EXPECT_EQ(assistant->receiveControlChange(32, static_cast<unsigned char>(lsb),
                                                      kFromConsole, channel),
                      ReceiveResult_Handled);
        }
    }
};

// A bank select, then a program change, selects that voice on the channel's part.
TEST_F(ReceivedChannelMessagesTest, BankSelectThenProgramChangeSelectsTheVoice) {
    struct Case {
        const char* name;
        unsigned int state;
        unsigned char channel;
        int msb, lsb; // -1: not received
        unsigned char program;
        Voice expected;
    };
    // Each row starts from voice 63/1/0. A complete select of a bank that the state accepts takes
    // over: 63/9 with program 12 gives 63/9/12. If the select is incomplete, names no voice bank
    // or is not accepted in that state, the part keeps 63/1 and only the program changes. A
    // program past the end of its bank becomes the last one: 127 in 63/60 gives 15, and 40 in
    // 127/0 gives 0.
    const Case cases[] = {
        {"multi: user bank", StateTyp_GeneralMulti, 3, 63, 9, 12, {63, 9, 12}},
        {"demo: GM bank", StateTyp_GeneralDemo, 5, 0, 0, 100, {0, 0, 100}},
        {"multi: 16 programs, 127 is the last",
         StateTyp_GeneralMulti,
         3,
         63,
         60,
         127,
         {63, 60, 15}},
        {"multi: GM drum has one program", StateTyp_GeneralMulti, 9, 127, 0, 40, {127, 0, 0}},
        {"multi: MSB alone", StateTyp_GeneralMulti, 3, 63, -1, 7, {63, 1, 7}},
        {"multi: no voice bank, the part keeps its own",
         StateTyp_GeneralMulti,
         3,
         63,
         70,
         8,
         {63, 1, 8}},
        {"voice: 15th bank on channel 1", StateTyp_GeneralVoice, 0, 63, 40, 31, {63, 40, 31}},
        {"voice: no 16th bank", StateTyp_GeneralVoice, 0, 63, 60, 9, {63, 1, 9}},
        {"voice: other channels keep their bank", StateTyp_GeneralVoice, 4, 63, 2, 9, {63, 1, 9}},
        {"main: no bank", StateTyp_GeneralMain, 3, 63, 3, 9, {63, 1, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state comes first, since entering one can rewrite part voices and drop pending
        // selects. The starting voice follows, and the bank select comes last because writing a
        // voice could discard it.
        setState(c.state);
        setVoice(c.channel, {63, 1, 0});
        bankSelect(c.channel, c.msb, c.lsb);
        EXPECT_EQ(assistant->receiveProgramChange(c.channel, c.program, kFromConsole),
                  ReceiveResult_Handled);
        EXPECT_EQ(voiceOf(c.channel), c.expected);
        EXPECT_FALSE(assistant->getPartBankSelectTools(c.channel)->isMsbEffective());
    }
}

// A pending bank select belongs to its channel and ends with the channel's next program change,
// whatever that program change does.
TEST_F(ReceivedChannelMessagesTest, PendingBankSelectsAreKeptPerChannel) {
    setVoice(2, {63, 0, 5});
    setVoice(3, {63, 0, 5});
    bankSelect(2, 63, 8);
    bankSelect(3, 0, 0);
    // Both channels have a select pending at this point, so the program change on channel 2 would
    // reveal a store shared between them.
    EXPECT_EQ(assistant->receiveProgramChange(2, 1, kFromConsole), ReceiveResult_Handled);
    EXPECT_EQ(voiceOf(2), (Voice{63, 8, 1}));
    EXPECT_TRUE(assistant->isEffectivePartBankSelect(3));
    EXPECT_EQ(assistant->receiveProgramChange(3, 2, kFromConsole), ReceiveResult_Handled);
    EXPECT_EQ(voiceOf(3), (Voice{0, 0, 2}));

    // A part whose bank is no voice bank takes no program, and still forgets the select.
    setVoice(4, {63, 70, 5});
    // Neither the part's own bank 63/70 nor the selected 63/71 is a voice bank. In the table above
    // the part could fall back on its own 63/1; here there is no bank left for program 9.
    bankSelect(4, 63, 71);
    EXPECT_EQ(assistant->receiveProgramChange(4, 9, kFromConsole), ReceiveResult_Handled);
    EXPECT_EQ(voiceOf(4), (Voice{63, 70, 5}));
    EXPECT_FALSE(assistant->isEffectivePartBankSelect(4));

    // A program number changed in the model also ends a pending select.
    bankSelect(5, 63, 8);
    multi().part(5)->voice.set(3, 2, false);
    EXPECT_FALSE(assistant->isEffectivePartBankSelect(5));
}

TEST_F(ReceivedChannelMessagesTest, APartThatDoesNotReceiveProgramChangesKeepsItsVoice) {
    setVoice(3, {63, 0, 5});
    multiPart(3).set(0, kReceiveProgramChange, false);
    // A refused program change still answers Handled, so only the unchanged voice shows that it
    // was ignored.
    EXPECT_EQ(assistant->receiveProgramChange(3, 9, kFromConsole), ReceiveResult_Handled);
    EXPECT_EQ(voiceOf(3), (Voice{63, 0, 5}));
    // The receive switch is on again, which leaves Multi_ChangeDisturb as the only thing that can
    // hold back the next program change.
    multiPart(3).set(1, kReceiveProgramChange, false);
    additional().multi.param8.set(1, ADD::Multi_ChangeDisturb, false);
    EXPECT_EQ(assistant->receiveProgramChange(3, 9, kFromConsole), ReceiveResult_Handled);
    EXPECT_EQ(voiceOf(3), (Voice{63, 0, 5}));
    // The voice state has no receive switch.
    setState(StateTyp_GeneralVoice);
    EXPECT_EQ(assistant->receiveProgramChange(3, 9, kFromConsole), ReceiveResult_Handled);
    EXPECT_EQ(voiceOf(3), (Voice{63, 0, 9}));
}

// The console's voice change writes the program under GroupId_VoiceChange, others under
// GroupId_UserEdit; the origin in force before comes back afterwards.
TEST_F(ReceivedChannelMessagesTest, AProgramChangeWritesUnderItsOrigin) {
    // The recorder is given the origin tool, so each call it keeps holds the index, the value and
    // the group id in force at the moment of the write.
    ChangeOriginRecorder recorder(assistant->getGroupIdTool());
    multi().part(6)->voice.subscribe(&recorder, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    setVoice(6, {63, 0, 5});
    recorder.calls.clear();
    // An origin other than the default is needed here: from GroupId_UserEdit, a missing return
    // after the second program change would go unnoticed.
    assistant->getGroupIdTool()->setup(GroupId_Derived);
    assistant->receiveProgramChange(6, 1, kConsoleVoiceChange);
    assistant->receiveProgramChange(6, 2, kFromConsole);
    EXPECT_EQ(assistant->getGroupIdTool()->current(), GroupId_Derived);
    assistant->getGroupIdTool()->returns();
    using Call = ChangeOriginRecorder::Call;
    // Each program change writes all three values, even bank bytes that stay the same. The bank
    // bytes go out under the origin already in force; only the program number carries the origin
    // chosen for the message.
    EXPECT_THAT(recorder.calls,
                ElementsAre(Call{0, 63, GroupId_Derived}, Call{1, 0, GroupId_Derived},
                            Call{2, 1, GroupId_VoiceChange}, Call{0, 63, GroupId_Derived},
                            Call{1, 0, GroupId_Derived}, Call{2, 2, GroupId_UserEdit}));
    // The recorder is local to this test and must leave the model before it is destroyed.
    multi().part(6)->voice.unsubscribe(&recorder, false);
}

// A control change goes to the controllers that have its number and otherwise to its handler;
// volume, expression, the pedals and modulation reach their handler as well.
TEST_F(ReceivedChannelMessagesTest, ControlChangesReachControllersAndHandlers) {
    // Gives three controllers numbers that also have handlers of their own, so that both paths are
    // tried at once. Nothing is set for assign 1, which answers to 16 already.
    systemParams().set(7, kFoot1Number, false);
    systemParams().set(1, kRibbonNumber, false);
    systemParams().set(64, kFootSwitchNumber, false);
    struct Case {
        const char* name;
        unsigned char number;
        std::vector<MidiCommand> commands;
    };
    // 0xB2 is a control change on channel index 2. Under kPhysicalCommand the second byte names
    // the controller, for example 4 for foot controller 1, and not the number received; under
    // kKnobRoute it is the received number. The order counts as well: for 64 the handler's command
    // goes out before the foot switch's.
    const Case cases[] = {
        {"volume by foot controller 1: the handler takes it too",
         7,
         {{kPhysicalCommand, {0xB2, 4, 100}}}},
        {"modulation by the ribbon: the handler plays it too",
         1,
         {{kPhysicalCommand, {0xB2, 1, 100}}, {kPhysicalCommand, {0xB2, 6, 100}}}},
        {"sustain by the foot switch: the handler hands it on",
         64,
         {{kKnobRoute, {0xB2, 64, 100}}, {kPhysicalCommand, {0xB2, 5, 100}}}},
        {"assign 1 alone", 16, {{kPhysicalCommand, {0xB2, 8, 100}}}},
        {"no controller: the handler", 74, {}},
        {"no controller, handed on", 84, {{kKnobRoute, {0xB2, 84, 100}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge.clear();
        EXPECT_EQ(assistant->receiveControlChange(c.number, 100, kKnobOrigin, 2),
                  ReceiveResult_Handled);
        EXPECT_EQ(midiCommands(), c.commands);
    }
    // The model shows what the commands cannot. Volume was written although foot controller 1 had
    // taken number 7 too, and number 74, whose row expects no command, set the cutoff.
    EXPECT_EQ(valueOf(multiPart(2), kPartVolume), 100);
    EXPECT_EQ(valueOf(multiPart(2), kPartCutoff), 100);

    // Expression played by a foot controller: the handler hands it on, the controller plays.
    systemParams().set(11, kFoot1Number, false);
    bridge.clear();
    assistant->receiveControlChange(11, 90, kKnobOrigin, 2);
    EXPECT_EQ(midiCommands(), (std::vector<MidiCommand>{{kKnobRoute, {0xB2, 11, 90}},
                                                        {kPhysicalCommand, {0xB2, 4, 90}}}));
}

TEST_F(ReceivedChannelMessagesTest, TheArpeggioFunctionsAreNotPlayedByTheConsolesOrigins) {
    auto& arpSwitch = arpeggio().common().param8;
    EXPECT_EQ(assistant->receiveControlChange(90, 127, kKnobOrigin, 0), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(arpSwitch, 0), 1);
    // A value of 0 would switch the arpeggio off. The switch stays at 1, so neither origin got
    // through.
    for (unsigned int origin : {4u, 10u}) {
        assistant->receiveControlChange(90, 0, origin, 0);
        EXPECT_EQ(valueOf(arpSwitch, 0), 1) << origin;
    }
    // A function whose number is off takes nothing, not even control change 0.
    systemParams().set(0, kArpSwitchNumber, false);
    systemParams().set(0, kRibbonNumber, false);
    // The ribbon and the arpeggio switch both hold number 0, which means off and not control
    // change 0. The message is therefore just a bank select MSB, and its value 0 is found pending
    // below.
    assistant->receiveControlChange(0, 0, kKnobOrigin, 0);
    EXPECT_EQ(valueOf(arpSwitch, 0), 1);
    EXPECT_THAT(midiCommands(), IsEmpty());
    EXPECT_EQ(assistant->getPartBankSelectMsb(0), 0);
}

// Every change is made as an edit: it reaches the instrument, and the origin in force before the
// control change is current again afterwards.
TEST_F(ReceivedChannelMessagesTest, AControlChangeEditsUnderTheUserEditOrigin) {
    // Starts from an origin other than the user's edit; otherwise the test could not tell whether
    // the control change had switched to that origin itself.
    assistant->getGroupIdTool()->setup(GroupId_FromInstrument);
    assistant->receiveControlChange(7, 55, kKnobOrigin, 4);
    EXPECT_EQ(assistant->getGroupIdTool()->current(), GroupId_FromInstrument);
    assistant->getGroupIdTool()->returns();
    // Exactly one message is expected: the volume is written once and passed on once.
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].origin, GroupId_UserEdit);
    EXPECT_EQ(valueOf(multiPart(4), kPartVolume), 55);
}

// Numbers from outside are checked before they index a table or a part.
TEST_F(ReceivedChannelMessagesTest, MessagesOutsideMidisRangesChangeNothing) {
    // Part 0's volume is the value at risk: a control change 7 with value 128, or one on channel
    // 16 wrapped round to 0, would alter it.
    const std::vector<unsigned char> before = {valueOf(multiPart(0), kPartVolume)};
    // The limits are tried at the first number beyond them: 128 for control numbers, values and
    // programs, and 16 for channels. 255 and 200 lie well outside.
    EXPECT_EQ(assistant->receiveControlChange(128, 1, kKnobOrigin, 0), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveControlChange(255, 1, kKnobOrigin, 0), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveControlChange(7, 128, kKnobOrigin, 0), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveControlChange(7, 1, kKnobOrigin, 16), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveControlChange(0, 1, kKnobOrigin, 200), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveProgramChange(16, 1, kFromConsole), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveProgramChange(0, 128, kFromConsole), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receivePitchBend(16, 0, 64, kFromConsole), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveAfterTouch(16, 0), ReceiveResult_NoHandler);
    EXPECT_EQ(std::vector<unsigned char>{valueOf(multiPart(0), kPartVolume)}, before);
    // Control change 0 on channel 200 would have left a pending MSB if the channel had been cut
    // down to a valid one.
    for (unsigned char ch = 0; ch < 16; ++ch) {
        EXPECT_FALSE(assistant->getPartBankSelectTools(ch)->isMsbEffective());
    }
    EXPECT_THAT(bridge.tg, IsEmpty());
    EXPECT_THAT(bridge.sent, IsEmpty());
    // The count is still 16, so no bad channel made the voice list grow.
    EXPECT_EQ(models().voice()->getPartSum(), 16u);
}

TEST_F(ReceivedChannelMessagesTest, PitchBendAndAfterTouchKeepToThePartsSwitches) {
    // The answers may surprise: with the switch on, the bend goes out and the result is NoHandler;
    // with it off, nothing goes out and the result is Handled. Do not read NoHandler as "nothing
    // happened".
    EXPECT_EQ(assistant->receivePitchBend(3, 0, 70, kFromConsole), ReceiveResult_NoHandler);
    // The bend leaves with a control change status, 0xB0 plus channel 3, and not with MIDI's pitch
    // bend status 0xE0.
    EXPECT_THAT(midiCommands(), ElementsAre(MidiCommand{kPhysicalCommand, {0xB3, 0, 70}}));
    EXPECT_EQ(assistant->receiveAfterTouch(3, 10), ReceiveResult_NoHandler);
    multiPart(3).set(0, kReceivePitchBend, false);
    multiPart(3).set(0, kReceiveAfterTouch, false);
    // Removes the first bend's command, so that the empty list below speaks only for the messages
    // sent with the switches off.
    bridge.clear();
    EXPECT_EQ(assistant->receivePitchBend(3, 0, 70, kFromConsole), ReceiveResult_Handled);
    EXPECT_EQ(assistant->receiveAfterTouch(3, 10), ReceiveResult_Handled);
    EXPECT_THAT(midiCommands(), IsEmpty());

    // The test does not turn the two switches back on, yet in the voice state both messages get
    // the same answers as with the switches on.
    setState(StateTyp_GeneralVoice);
    EXPECT_EQ(assistant->receivePitchBend(3, 0, 71, kFromConsole), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveAfterTouch(3, 10), ReceiveResult_NoHandler);
    EXPECT_THAT(midiCommands(), ElementsAre(MidiCommand{kPhysicalCommand, {0xB3, 0, 71}}));
}

TEST_F(ReceivedChannelMessagesTest, OnlyTheSequencersContinueIsTaken) {
    EXPECT_EQ(assistant->receiveNoteOn(0, 60, 100, kFromConsole), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveNoteOff(0, 60, 0, kFromConsole), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receivePolyAfter(0, 60, 3), ReceiveResult_NoHandler);
    // 0xFB is MIDI's Continue and 0xFA its Start. Each of these two calls gets one half right:
    // Continue from origin 2, then Start from origin 3. Only Continue from origin 3 is taken.
    EXPECT_EQ(assistant->receiveRealTimeMessage(0xFB, 2), ReceiveResult_NoHandler);
    EXPECT_EQ(assistant->receiveRealTimeMessage(0xFA, 3), ReceiveResult_NoHandler);
    // Checked before the accepted message is sent, so the single command found afterwards can only
    // come from that one.
    EXPECT_THAT(bridge.tg, IsEmpty());
    EXPECT_EQ(assistant->receiveRealTimeMessage(0xFB, 3), ReceiveResult_Handled);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF4200100u);
    EXPECT_EQ(bridge.tg[0].data, std::vector<unsigned char>(8, 0));
}

} // namespace
} // namespace cma_test
