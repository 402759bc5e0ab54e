/*
 * Calls the entries of the control change table directly and checks the returned result, the model
 * values and the MIDI commands that reach the bridge. The result says whether the change was
 * taken, taken without effect, or is to be forwarded to the tone generator. Most cases run in both
 * the multi and the voice state, because the state decides which block a handler writes and
 * whether the part's receive switches count. Parameter numbers and bank bytes stay with the part
 * between calls, so the order of the calls within a test matters.
 */
#include "cma/tests/support/ReceivedMidiFixture.h"

#include "cma/assistant/controlchange/ConvertControlChangeToModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMain;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Also shows up as the channel of the expected commands: control change status 0xB0 plus part 2
// gives 0xB2.
constexpr unsigned char kPart = 2;
// Marks a table row without a second receive switch. It must be tested for before use, since it is
// not an index into the part's parameters.
constexpr unsigned int kNoSwitch = 0xFF;
// Multi part "param8".
constexpr unsigned int kReceiveBankSelect = 25;
// Gates volume (7) and, in the forwarding test, expression (11) as well.
constexpr unsigned int kReceiveVolume = 29;
constexpr unsigned int kReceiveSustain = 31;
constexpr unsigned int kReceiveModulation = 32;
constexpr unsigned int kPartPortamento = 20;
constexpr unsigned int kPartRangeUpper = 7;
constexpr unsigned int kPartRangeLower = 8;
// Voice common "param8".
constexpr unsigned int kVoiceRangeUpper = 28;
constexpr unsigned int kVoiceRangeLower = 29;
// System "param8".
constexpr unsigned int kBasicReceiveChannel = 4;

using Range = std::pair<unsigned char, unsigned char>; // upper, lower

// Adds shortcuts for one part to the received MIDI fixture. Handlers are reached through their
// table, so a test sees exactly what the handler returns for a number.
class ControlChangeHandlersTest : public ReceivedMidiTest {
protected:
    unsigned int handle(unsigned char number, unsigned char value, unsigned char part = kPart,
                        unsigned char origin = kKnobOrigin) {
        // The number picks the handler and is not passed on to it; the handler gets the value, the
        // origin, the part and the assistant.
        return convertControlChangeToModel[number](value, origin, part, assistant.get());
    }
    // The pitch-bend range of kPart in the state's block.
    Range range() {
        // Voice and multi part keep separate copies of the range at different indices, so the read
        // has to follow the current state.
        if (assistant->isStateVoice()) {
            return {valueOf(voiceCommon(kPart), kVoiceRangeUpper),
                    valueOf(voiceCommon(kPart), kVoiceRangeLower)};
        }
        return {valueOf(multiPart(kPart), kPartRangeUpper),
                valueOf(multiPart(kPart), kPartRangeLower)};
    }
    // Fills both copies, so a test can set a start value without caring about the state; range()
    // then shows only the copy in use.
    void setRange(unsigned char upper, unsigned char lower) {
        multiPart(kPart).set(upper, kPartRangeUpper, false);
        multiPart(kPart).set(lower, kPartRangeLower, false);
        voiceCommon(kPart).set(upper, kVoiceRangeUpper, false);
        voiceCommon(kPart).set(lower, kVoiceRangeLower, false);
    }
    // Control change 101 carries the upper byte of the registered number and 100 the lower one.
    // The selection stays on the part, so later data entry, increment and decrement calls act on
    // it.
    void selectRpn(unsigned char msb, unsigned char lsb) {
        handle(101, msb);
        handle(100, lsb);
    }
};

// The handlers that set one parameter: the voice's whatever the switches in the voice state, the
// multi part's only while the part receives control changes (and the extra switch).
TEST_F(ControlChangeHandlersTest, VoiceAndPartParametersFollowTheirControlChanges) {
    // A row gives the control change, the index of its target in the voice and in the part, an
    // optional second switch, the value sent, and the target before and after. For volume, 7 with
    // value 100 turns part index 11 from 80 to 100, provided kReceiveVolume is on too.
    struct Case {
        unsigned char number;
        unsigned int voiceIndex;
        unsigned int partIndex;
        unsigned int extra;
        unsigned char value;
        // Differs from expected in each row, so an ignored change can be told from one that was
        // carried out.
        unsigned char before;
        unsigned char expected;
    };
    // Not all values are copied as they are. Number 65 is a switch with its threshold at 64, so 64
    // gives 1 and 63 gives 0. Numbers 126 and 127 share one target, which 126 sets to 0 and 127 to
    // 1, whatever the 99 sent with it.
    const Case cases[] = {
        {5, 32, 21, kNoSwitch, 40, 64, 40},  {7, 23, 11, kReceiveVolume, 100, 80, 100},
        {10, 5, 12, 30, 30, 64, 30},         {65, 31, 20, kNoSwitch, 64, 0, 1},
        {65, 31, 20, kNoSwitch, 63, 1, 0},   {71, 16, 53, kNoSwitch, 90, 64, 90},
        {72, 10, 46, kNoSwitch, 91, 64, 91}, {73, 7, 43, kNoSwitch, 92, 64, 92},
        {74, 15, 52, kNoSwitch, 93, 64, 93}, {75, 8, 44, kNoSwitch, 94, 64, 94},
        {91, 35, 14, kNoSwitch, 95, 12, 95}, {93, 36, 15, kNoSwitch, 96, 0, 96},
        {126, 25, 2, kNoSwitch, 16, 1, 0},   {127, 25, 2, kNoSwitch, 99, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.number));
        // Puts the old value into both blocks and opens the receive switches, so one call's
        // outcome cannot carry over into the next check.
        auto reset = [&] {
            voiceCommon(kPart).set(c.before, c.voiceIndex, false);
            multiPart(kPart).set(c.before, c.partIndex, false);
            multiPart(kPart).set(1, kReceiveControlChange, false);
            if (c.extra != kNoSwitch) {
                multiPart(kPart).set(1, c.extra, false);
            }
        };
        setState(StateTyp_GeneralMulti);
        reset();
        EXPECT_EQ(handle(c.number, c.value), ControlChange_Taken);
        EXPECT_EQ(valueOf(multiPart(kPart), c.partIndex), c.expected);
        // The voice must keep its old value here, which shows that the multi state writes to the
        // part alone.
        EXPECT_EQ(valueOf(voiceCommon(kPart), c.voiceIndex), c.before);

        // Closes one switch at a time with the other open, so each is shown to block the change by
        // itself. The change still counts as taken and is not forwarded.
        for (unsigned int off : {kReceiveControlChange, c.extra}) {
            if (off == kNoSwitch) {
                continue;
            }
            reset();
            multiPart(kPart).set(0, off, false);
            EXPECT_EQ(handle(c.number, c.value), ControlChange_Taken);
            EXPECT_EQ(valueOf(multiPart(kPart), c.partIndex), c.before);
        }

        setState(StateTyp_GeneralVoice);
        // The part's switch is closed on purpose: in the voice state the voice must take the value
        // anyway.
        multiPart(kPart).set(0, kReceiveControlChange, false);
        EXPECT_EQ(handle(c.number, c.value), ControlChange_Taken);
        EXPECT_EQ(valueOf(voiceCommon(kPart), c.voiceIndex), c.expected);
    }
    // Mono only up to 16: above it the change is taken and ignored.
    setState(StateTyp_GeneralMulti);
    multiPart(kPart).set(1, 2, false);
    EXPECT_EQ(handle(126, 17), ControlChange_Taken);
    EXPECT_EQ(valueOf(multiPart(kPart), 2), 1);
    EXPECT_THAT(midiCommands(), IsEmpty());
}

// The numbers that change nothing: taken, or always handed on to the tone generator.
TEST_F(ControlChangeHandlersTest, FixedNumbersAreTakenOrForwardedWithoutAChange) {
    const std::set<unsigned char> none = {
        2,   3,   4,   9,   12,  13,  14,  19,  20,  21,  22,  23,  24,  25,  26,  27,
        28,  29,  30,  31,  34,  35,  36,  41,  44,  45,  46,  51,  52,  53,  54,  55,
        56,  57,  58,  59,  60,  61,  62,  63,  68,  76,  77,  78,  79,  80,  81,  82,
        83,  85,  86,  87,  88,  89,  90,  102, 103, 104, 105, 106, 107, 108, 109, 110,
        111, 112, 113, 114, 115, 116, 117, 118, 119, 8,   15,  16,  17,  18,  33,  37,
        39,  40,  42,  43,  47,  48,  49,  50,  67,  69,  70,  92,  94,  95,  122};
    // Built from the table and compared as a whole set, so the test fails both when a listed
    // number gets a handler and when another number loses its own.
    std::set<unsigned char> foundNone;
    for (unsigned int n = 0; n < ControlChangeNumberSum; ++n) {
        if (convertControlChangeToModel[n] == controlChangeNone) {
            foundNone.insert(static_cast<unsigned char>(n));
        }
    }
    EXPECT_EQ(foundNone, none);

    const unsigned char forwarded[] = {64, 84};
    for (unsigned int state : {StateTyp_GeneralVoice, StateTyp_GeneralMulti}) {
        setState(state);
        for (unsigned char n : none) {
            EXPECT_EQ(handle(n, 100), ControlChange_TakenUnchanged) << int(n);
        }
        for (unsigned char n : forwarded) {
            EXPECT_EQ(handle(n, 100), ControlChange_Forward) << int(n);
        }
    }
    EXPECT_THAT(midiCommands(), IsEmpty());
}

// A bank select byte waits on its part for the next program change; in the multi and demo states
// only while the part receives control changes and bank selects and no multi change is under way.
TEST_F(ControlChangeHandlersTest, BankSelectBytesWaitOnTheirPart) {
    for (unsigned int state : {StateTyp_GeneralMulti, StateTyp_GeneralDemo}) {
        setState(state);
        // Clears bytes that an earlier pass may have left waiting on the part.
        assistant->resetPartBankSelect(kPart);
        EXPECT_EQ(handle(0, 63), ControlChange_Taken);
        EXPECT_EQ(handle(32, 40), ControlChange_Taken);
        EXPECT_TRUE(assistant->isEffectivePartBankSelect(kPart));
        EXPECT_EQ(assistant->getPartBankSelectMsb(kPart), 63);
        EXPECT_EQ(assistant->getPartBankSelectLsb(kPart), 40);
        // The bytes belong to one part only, so its neighbour has no bank select waiting.
        EXPECT_FALSE(assistant->isEffectivePartBankSelect(kPart + 1));

        // The two conditions are tried one after the other: the closed bank select switch stops
        // the upper byte, then a multi change under way stops the lower one. Each is restored
        // before the next step, so the following state starts open.
        assistant->resetPartBankSelect(kPart);
        multiPart(kPart).set(0, kReceiveBankSelect, false);
        EXPECT_EQ(handle(0, 63), ControlChange_Taken);
        multiPart(kPart).set(1, kReceiveBankSelect, false);
        additional().multi.param8.set(1, ADD::Multi_ChangeDisturb, false);
        EXPECT_EQ(handle(32, 40), ControlChange_Taken);
        additional().multi.param8.set(0, ADD::Multi_ChangeDisturb, false);
        EXPECT_FALSE(assistant->isEffectivePartBankSelect(kPart));
    }
    setState(StateTyp_GeneralVoice);
    multiPart(kPart).set(0, kReceiveControlChange, false);
    additional().multi.param8.set(1, ADD::Multi_ChangeDisturb, false);
    // In the voice state neither the closed switch nor the multi change counts, and the byte is
    // kept.
    EXPECT_EQ(handle(0, 0), ControlChange_Taken);
    EXPECT_EQ(assistant->getPartBankSelectMsb(kPart), 0);
}

TEST_F(ControlChangeHandlersTest, ModulationPlaysAsTheControllerCodeWhenThePartReceivesIt) {
    EXPECT_EQ(handle(1, 77), ControlChange_Taken);
    EXPECT_THAT(midiCommands(), ElementsAre(MidiCommand{kPhysicalCommand, {0xB2, 1, 77}}));
    bridge.clear();
    // With its own switch off the part gets no command from the handler, and the result becomes
    // Forward instead of Taken.
    multiPart(kPart).set(0, kReceiveModulation, false);
    EXPECT_EQ(handle(1, 78), ControlChange_Forward);
    EXPECT_THAT(midiCommands(), IsEmpty());
    // The modulation switch is still off here, so the command shows that the voice state does not
    // look at it.
    setState(StateTyp_GeneralVoice);
    EXPECT_EQ(handle(1, 79), ControlChange_Taken);
    EXPECT_THAT(midiCommands(), ElementsAre(MidiCommand{kPhysicalCommand, {0xB2, 1, 79}}));
}

// Expression, sostenuto and all sound off go on as they are unless a part keeps them out.
TEST_F(ControlChangeHandlersTest, ForwardedWhenThePartReceivesThem) {
    // Pairs a control change with the part switch that can keep it out.
    const std::pair<unsigned char, unsigned int> cases[] = {
        {11, kReceiveVolume}, {66, kReceiveSustain}, {120, kReceiveControlChange}};
    for (const auto& [number, gate] : cases) {
        SCOPED_TRACE(int(number));
        setState(StateTyp_GeneralVoice);
        EXPECT_EQ(handle(number, 5), ControlChange_Forward);
        // The switches are open at this point; closing one is tried only in the multi state below,
        // where the result turns from Forward to Taken.
        setState(StateTyp_GeneralMain);
        EXPECT_EQ(handle(number, 5), ControlChange_Forward);
        setState(StateTyp_GeneralMulti);
        EXPECT_EQ(handle(number, 5), ControlChange_Forward);
        multiPart(kPart).set(0, gate, false);
        EXPECT_EQ(handle(number, 5), ControlChange_Taken);
        // Opened again so that the next row starts with no switch closed.
        multiPart(kPart).set(1, gate, false);
    }
}

// The range is stored around 64: n semitones give upper 64 + n and lower 64 - n. A value of 12
// gives 76/52 and 24 gives 88/40, the widest range, so 30 ends at 88/40 too.
TEST_F(ControlChangeHandlersTest, DataEntrySetsThePitchBendRangeOfRpnZero) {
    for (unsigned int state : {StateTyp_GeneralMulti, StateTyp_GeneralVoice}) {
        setState(state);
        SCOPED_TRACE(state);
        setRange(66, 62);
        // Nothing selected: taken, no change.
        EXPECT_EQ(handle(6, 12), ControlChange_Taken);
        EXPECT_EQ(range(), Range(66, 62));
        selectRpn(0, 0);
        EXPECT_EQ(handle(6, 12), ControlChange_Taken);
        EXPECT_EQ(range(), Range(76, 52));
        EXPECT_EQ(handle(6, 24), ControlChange_Taken);
        EXPECT_EQ(range(), Range(88, 40));
        // Goes back to two semitones first; otherwise 88/40 could simply be left over from the
        // value 24.
        setRange(66, 62);
        EXPECT_EQ(handle(6, 30), ControlChange_Taken);
        EXPECT_EQ(range(), Range(88, 40));
        // Fine and coarse tuning are the tone generator's; other numbers change nothing.
        for (unsigned char tuning : {1, 2}) {
            // Both data entry bytes, 6 and 38, have to go on, since the tone generator needs the
            // whole tuning value.
            selectRpn(0, tuning);
            EXPECT_EQ(handle(6, 12), ControlChange_Forward);
            EXPECT_EQ(handle(38, 12), ControlChange_Forward);
        }
        selectRpn(0, 3);
        EXPECT_EQ(handle(6, 12), ControlChange_Taken);
        EXPECT_EQ(handle(38, 12), ControlChange_Taken);
        // A non-registered number makes the registered one inactive.
        selectRpn(0, 0);
        EXPECT_EQ(handle(99, 0), ControlChange_Forward);
        EXPECT_EQ(handle(98, 0), ControlChange_Forward);
        // With registered number 0/0 still active, a value of 1 would give 65/63. The range stays
        // at 88/40, so the non-registered number has taken over.
        EXPECT_EQ(handle(6, 1), ControlChange_Taken);
        EXPECT_EQ(range(), Range(88, 40));
    }
}

// An increment widens the range by one on both sides and a decrement narrows it by one; then upper
// is held within 64 to 88 and lower within 40 to 64. Values that start outside are pulled in as
// well: an increment on 60/70 gives 61/69, which ends at 64/64, and a decrement on 88/16 gives
// 87/17, which ends at 87/40.
TEST_F(ControlChangeHandlersTest, IncrementAndDecrementStepTheRangeWithinItsLimits) {
    struct Case {
        unsigned char number;
        unsigned char upper, lower;
        unsigned char upperAfter, lowerAfter;
    };
    // Each limit from both sides: upper 63/64 and 87/88, lower 65/64 and 41/40 on an increment;
    // upper 64/65, lower 63/64 and 39/40 on a decrement (the ranges end at 88).
    const Case cases[] = {
        {96, 88, 40, 88, 40}, {96, 70, 58, 71, 57}, {96, 60, 70, 64, 64}, {96, 16, 88, 64, 64},
        {96, 63, 65, 64, 64}, {96, 64, 64, 65, 63}, {96, 87, 41, 88, 40}, {97, 64, 64, 64, 64},
        {97, 70, 58, 69, 59}, {97, 88, 16, 87, 40}, {97, 16, 88, 64, 64}, {97, 65, 63, 64, 64},
        {97, 88, 39, 87, 40}, {97, 88, 40, 87, 41},
    };
    // Selected once for all rows, because neither a step nor setRange() drops the selection.
    selectRpn(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.number) << " " << int(c.upper) << "/" << int(c.lower));
        setRange(c.upper, c.lower);
        // The value byte is 0 in all rows and the range still moves by one, so the step does not
        // depend on it.
        EXPECT_EQ(handle(c.number, 0), ControlChange_Taken);
        EXPECT_EQ(range(), Range(c.upperAfter, c.lowerAfter));
    }
    // Coarse tuning belongs to the tone generator, so its steps are forwarded just like its data
    // entry.
    selectRpn(0, 2);
    EXPECT_EQ(handle(96, 0), ControlChange_Forward);
    EXPECT_EQ(handle(97, 0), ControlChange_Forward);
    selectRpn(0, 5);
    // Registered number 0/5 has no handling here: the step is taken, but 70/58 must not move.
    setRange(70, 58);
    EXPECT_EQ(handle(96, 0), ControlChange_Taken);
    EXPECT_EQ(range(), Range(70, 58));
}

// A part that does not receive control changes keeps no parameter number.
TEST_F(ControlChangeHandlersTest, ParameterNumbersNeedThePartToReceive) {
    multiPart(kPart).set(0, kReceiveControlChange, false);
    EXPECT_EQ(handle(101, 0), ControlChange_Taken);
    EXPECT_EQ(handle(100, 0), ControlChange_Taken);
    unsigned short number = 0;
    // isRPN() answers through its return value and also writes the number to its argument; here
    // only the answer counts.
    EXPECT_FALSE(assistant->getRegisterdParameterTool(kPart)->isRPN(number));
    // Part 16 is one past the last part index. The handlers must still return a result for it: 16
    // has no effect anyway, and 101 has no part to keep its byte on.
    EXPECT_EQ(handle(16, 0, 16), ControlChange_TakenUnchanged);
    EXPECT_EQ(handle(101, 0, 16), ControlChange_Taken);
}

// Sets up two assignable switches, portamento and a selected registered number first, so there is
// something to clear.
TEST_F(ControlChangeHandlersTest, ResetAllControllersClearsThePartsControllers) {
    asgnSw(kPart).set(1, ADD::AsgnSw_Switch1, false);
    asgnSw(kPart).set(1, ADD::AsgnSw_Switch2, false);
    multiPart(kPart).set(1, kPartPortamento, false);
    selectRpn(0, 0);

    multiPart(kPart).set(0, kReceiveControlChange, false);
    EXPECT_EQ(handle(121, 0), ControlChange_Taken);
    // With the receive switch closed the reset is taken but clears nothing.
    EXPECT_EQ(valueOf(asgnSw(kPart), ADD::AsgnSw_Switch1), 1);

    multiPart(kPart).set(1, kReceiveControlChange, false);
    // The message does both: it clears the values held in the model and goes on to the tone
    // generator, which has controllers of its own to reset.
    EXPECT_EQ(handle(121, 0), ControlChange_Forward);
    EXPECT_EQ(valueOf(asgnSw(kPart), ADD::AsgnSw_Switch1), 0);
    EXPECT_EQ(valueOf(asgnSw(kPart), ADD::AsgnSw_Switch2), 0);
    EXPECT_EQ(valueOf(multiPart(kPart), kPartPortamento), 0);
    // Both numbers end at the null number, the non-registered one last: data entry does nothing.
    unsigned short number = 0;
    EXPECT_FALSE(assistant->getRegisterdParameterTool(kPart)->isRPN(number));
    // 0x7F7F is 127 in both bytes. isRPN() returns false but still writes the number, so the
    // registered one can be checked although it is not the active one.
    EXPECT_EQ(number, 0x7F7F);
    EXPECT_TRUE(assistant->getRegisterdParameterTool(kPart)->isNRPN(number));
    EXPECT_EQ(number, 0x7F7F);
    // If number 0/0 were still selected, the data entry of 12 would turn 66/62 into 76/52.
    setRange(66, 62);
    EXPECT_EQ(handle(6, 12), ControlChange_Taken);
    EXPECT_EQ(range(), Range(66, 62));
}

// All notes off goes to the tone generator on the origin's route; the omni switches also move
// the basic channel, in the voice state only.
TEST_F(ControlChangeHandlersTest, ChannelModeMessagesSilenceThePartAndSwitchOmni) {
    EXPECT_EQ(handle(123, 0, kPart, 12), ControlChange_Taken);
    EXPECT_EQ(handle(124, 0, kPart, kKnobOrigin), ControlChange_Taken);
    EXPECT_EQ(handle(125, 0, kPart, 4), ControlChange_Taken);
    // All three calls send number 123, so the omni switches 124 and 125 reach the tone generator
    // as all notes off. Only the command code differs, and it follows the origin: 12, the knob,
    // then 4.
    EXPECT_THAT(midiCommands(), ElementsAre(MidiCommand{0x01000003u, {0xB2, 123, 0}},
                                            MidiCommand{0x01000008u, {0xB2, 123, 0}},
                                            MidiCommand{0x01000001u, {0xB2, 123, 0}}));
    EXPECT_EQ(valueOf(systemParams(), kBasicReceiveChannel), 0);

    bridge.clear();
    multiPart(kPart).set(0, kReceiveControlChange, false);
    // A closed receive switch keeps the message from the tone generator, yet it still counts as
    // taken.
    EXPECT_EQ(handle(123, 0), ControlChange_Taken);
    EXPECT_THAT(midiCommands(), IsEmpty());

    // The receive switch stays closed from the step above, which shows that the voice state
    // ignores it.
    setState(StateTyp_GeneralVoice);
    // Omni on moves the basic channel to 16 and omni off back to 0. On comes first, because the
    // channel already is 0 and omni off alone would show no change.
    EXPECT_EQ(handle(125, 0), ControlChange_Taken);
    EXPECT_EQ(valueOf(systemParams(), kBasicReceiveChannel), 16);
    EXPECT_EQ(handle(124, 0), ControlChange_Taken);
    EXPECT_EQ(valueOf(systemParams(), kBasicReceiveChannel), 0);
    // One command for each of the two omni calls; the bridge was still empty before them.
    EXPECT_EQ(midiCommands().size(), 2u);
}

} // namespace
} // namespace cma_test
