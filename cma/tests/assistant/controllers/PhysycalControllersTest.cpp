#include "cma/tests/support/ReceivedMidiFixture.h"

#include "cma/assistant/ActionStatus.h"
#include "cma/receive/ReceiveResult.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PhysycalControllersTest = ReceivedMidiTest;

struct PhysicalRow {
    unsigned char id;
    const char* name;
    unsigned int numberParam;  // system "param8"
    unsigned char initial;     // its initial control number
    unsigned int receiveParam; // multi part "param8"
    unsigned char code;        // controller code towards the tone generator
};

constexpr PhysicalRow physicalRows[] = {
    {0, "Ribbon", 33, 22, 37, 6},
    {1, "FootSwitchAssignable", 34, 88, 35, 5},
    {2, "Assign1Control", 35, 16, 38, 8},
    {3, "Assign2Control", 36, 17, 39, 9},
    {4, "AssignableSwitch1", 40, 86, 40, 13},
    {5, "AssignableSwitch2", 41, 87, 41, 14},
    {6, "BreathControl", 37, 2, 36, 7},
    {7, "FootControl1", 38, 11, 33, 4},
    {8, "FootControl2", 39, 4, 34, 12},
};

// Each physical controller follows its control number, plays its code on the part, and outside
// the voice state needs both the part's "Receive Control Change" and its own receive switch.
TEST_F(PhysycalControllersTest, EachControllerPlaysItsCodeWhenThePartReceivesIt) {
    for (const PhysicalRow& row : physicalRows) {
        SCOPED_TRACE(row.name);
        setState(StateTyp_GeneralMulti);
        PhysycalControllerBase* c = controller(row.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->controlNumber(StateTyp_GeneralMulti), row.initial);
        systemParams().set(70, row.numberParam, false);
        EXPECT_EQ(c->controlNumber(StateTyp_GeneralVoice), 70);
        EXPECT_EQ(c->paramChange(100, kKnobOrigin, 4, StateTyp_GeneralMulti),
                  ReceiveResult_NoHandler);

        EXPECT_EQ(c->sendTgMidi(100, kKnobOrigin, 4, StateTyp_GeneralMulti), ReceiveResult_Handled);
        EXPECT_THAT(midiCommands(),
                    ElementsAre(MidiCommand{kPhysicalCommand, {0xB4, row.code, 100}}));

        for (unsigned int off : {row.receiveParam, kReceiveControlChange}) {
            multiPart(4).set(0, off, false);
            bridge.clear();
            EXPECT_EQ(c->sendTgMidi(100, kKnobOrigin, 4, StateTyp_GeneralMulti),
                      ReceiveResult_NoHandler);
            EXPECT_THAT(midiCommands(), IsEmpty());
            // The voice state has no gate.
            EXPECT_EQ(c->sendTgMidi(5, kKnobOrigin, 4, StateTyp_GeneralVoice),
                      ReceiveResult_Handled);
            EXPECT_THAT(midiCommands(),
                        ElementsAre(MidiCommand{kPhysicalCommand, {0xB4, row.code, 5}}));
            multiPart(4).set(1, off, false);
        }
        // Other parts keep their own switches; a part beyond the sixteenth never receives.
        multiPart(9).set(0, row.receiveParam, false);
        bridge.clear();
        EXPECT_EQ(c->sendTgMidi(1, kKnobOrigin, 9, StateTyp_GeneralMulti), ReceiveResult_NoHandler);
        EXPECT_EQ(c->sendTgMidi(1, kKnobOrigin, 8, StateTyp_GeneralMulti), ReceiveResult_Handled);
        EXPECT_EQ(c->sendTgMidi(1, kKnobOrigin, 16, StateTyp_GeneralMulti),
                  ReceiveResult_NoHandler);
        EXPECT_THAT(midiCommands(),
                    ElementsAre(MidiCommand{kPhysicalCommand, {0xB8, row.code, 1}}));
    }
}

TEST_F(PhysycalControllersTest, TheAssistantKeepsTheControllersInTheirMapsById) {
    auto ids = [](const Assistant::ControllerMap& map) {
        std::vector<unsigned char> found;
        for (const auto& [id, c] : map) {
            found.push_back(id);
        }
        return found;
    };
    EXPECT_THAT(ids(assistant->getGeneralControllers()), ElementsAre(0, 2, 3, 4, 5, 6));
    EXPECT_THAT(ids(assistant->getFootControllers()), ElementsAre(7, 8));
    EXPECT_THAT(ids(assistant->getFootSwitchControllers()), ElementsAre(1));
    EXPECT_THAT(ids(assistant->getArpeggioControllers()), ElementsAre(9, 10, 11));
}

// Only a change from the instrument's panel moves the knob in the model; the knob's converter
// does not play that move back.
TEST_F(PhysycalControllersTest, AnAssignControlMovesTheKnobOnlyForThePanel) {
    constexpr unsigned int kMultiKnob1 = 26;
    constexpr unsigned int kVoiceKnob1 = 17;
    PhysycalControllerBase* knob = controller(2);
    multi().common.param8.set(10, kMultiKnob1, false);
    voiceCommon(0).set(10, kVoiceKnob1, false);

    EXPECT_EQ(knob->sendTgMidi(90, kKnobOrigin, 0, StateTyp_GeneralMulti), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(multi().common.param8, kMultiKnob1), 10);

    bridge.clear();
    EXPECT_EQ(knob->sendTgMidi(91, kPanelOrigin, 3, StateTyp_GeneralMulti), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(multi().common.param8, kMultiKnob1), 91);
    // Played once, as the controller; not again as the knob's control change.
    EXPECT_THAT(midiCommands(), ElementsAre(MidiCommand{kPhysicalCommand, {0xB3, 8, 91}}));
    EXPECT_FALSE(assistant->getActionStateTool()->check(ActionStatus_Execut_AsgnValFromCC));

    setState(StateTyp_GeneralVoice);
    EXPECT_EQ(knob->sendTgMidi(92, kPanelOrigin, 0, StateTyp_GeneralVoice), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(voiceCommon(0), kVoiceKnob1), 92);
    EXPECT_THAT(midiCommands(), ElementsAre(MidiCommand{kPhysicalCommand, {0xB0, 8, 92}}));

    // A part whose switches keep it out changes nothing either.
    setState(StateTyp_GeneralMulti);
    multiPart(6).set(0, 38, false);
    EXPECT_EQ(knob->sendTgMidi(93, kPanelOrigin, 6, StateTyp_GeneralMulti),
              ReceiveResult_NoHandler);
    EXPECT_EQ(valueOf(multi().common.param8, kMultiKnob1), 91);
    EXPECT_FALSE(assistant->getActionStateTool()->check(ActionStatus_Execut_AsgnValFromCC));
}

// The part's function switch follows the change even when the part does not receive it.
TEST_F(PhysycalControllersTest, AnAssignableSwitchFollowsTheValueWhateverThePartReceives) {
    struct Case {
        unsigned char id;
        unsigned int switchIndex;
        unsigned char value;
        unsigned char expected;
    };
    const Case cases[] = {
        {4, ADD::AsgnSw_Switch1, 64, 1},
        {4, ADD::AsgnSw_Switch1, 63, 0},
        {5, ADD::AsgnSw_Switch2, 127, 1},
        {5, ADD::AsgnSw_Switch2, 0, 0},
    };
    multiPart(3).set(0, kReceiveControlChange, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.value));
        EXPECT_EQ(controller(c.id)->sendTgMidi(c.value, kKnobOrigin, 3, StateTyp_GeneralMulti),
                  ReceiveResult_NoHandler);
        EXPECT_EQ(valueOf(asgnSw(3), c.switchIndex), c.expected);
    }
    EXPECT_THAT(midiCommands(), IsEmpty());
    // Beyond the sixteenth part there is no switch to set and nothing is played.
    EXPECT_EQ(controller(4)->sendTgMidi(100, kKnobOrigin, 16, StateTyp_GeneralVoice),
              ReceiveResult_NoHandler);
    EXPECT_THAT(midiCommands(), IsEmpty());
}

} // namespace
} // namespace cma_test
