/*
 * Feeds control values straight into the three arpeggio controllers, ids 9 to 11, and reads the
 * outcome from the arpeggio's common and part blocks. Two things decide whether a value lands: the
 * general state passed with the call and the receive settings of the multi part. The return code
 * and the stored value are checked separately, because a change can be reported as handled and
 * still alter nothing. Part numbers in the calls count from 0, while the comments and case names
 * count from 1. The later steps of a test often build on the value an earlier step left behind.
 */
#include "cma/tests/support/ReceivedMidiFixture.h"

#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/controllers/ArpeggioControllers.h"
#include "cma/receive/ReceiveResult.h"

#include <gtest/gtest.h>

#include <functional>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

constexpr unsigned int kSwitch = 0; // arpeggio common and part "param8"
constexpr unsigned int kHold = 4;   // arpeggio part "param8"
constexpr unsigned int kSelect = 6; // arpeggio common "param8"
// System "param8".
constexpr unsigned int kBasicReceiveChannel = 4;
constexpr unsigned int kLayerSwitch = 6;
constexpr unsigned int kSelectMode = 26;
// Values of the kSelectMode element: with kDirect the control value picks the selection, with kInc
// a change moves it on by one.
constexpr unsigned char kDirect = 1;
constexpr unsigned char kInc = 0;

class ArpeggioControllersTest : public ReceivedMidiTest {
protected:
    PhysycalControllerBase& arpSwitch() { return *controller(9); }
    PhysycalControllerBase& hold() { return *controller(10); }
    // The cast gives access to hasProcessed. Being a reference cast, it throws std::bad_cast if id
    // 11 holds another type, so the test fails instead of using a null pointer.
    Arpeggio1to5Type& select() { return dynamic_cast<Arpeggio1to5Type&>(*controller(11)); }
    unsigned char commonValue(unsigned int index) {
        return valueOf(arpeggio().common().param8, index);
    }
    unsigned char partValue(unsigned int part, unsigned int index) {
        return valueOf(arpeggio().part(part)->param8, index);
    }
};

TEST_F(ArpeggioControllersTest, EachFunctionFollowsItsControlNumber) {
    const struct {
        unsigned char id;
        unsigned int numberParam;
        unsigned char initial;
    } rows[] = {{9, 28, 90}, {10, 29, 89}, {11, 27, 85}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.id));
        EXPECT_EQ(controller(row.id)->controlNumber(StateTyp_GeneralMulti), row.initial);
        // The initial number has to be read before this write replaces it. The new number 3 must
        // show up at once, without fetching the controller anew.
        systemParams().set(3, row.numberParam, false);
        EXPECT_EQ(controller(row.id)->controlNumber(StateTyp_GeneralMulti), 3);
        EXPECT_EQ(controller(row.id)->sendTgMidi(127, kKnobOrigin, 0, StateTyp_GeneralMulti),
                  ReceiveResult_NoHandler);
    }
}

// In the voice state the switch is part 1's; elsewhere the common one, for parts that receive.
TEST_F(ArpeggioControllersTest, TheSwitchTurnsTheArpeggioOnAbove63) {
    // 64 and 63 are the two sides of the threshold. The multi state turns the common switch on and
    // the demo state turns the same one off.
    EXPECT_EQ(arpSwitch().paramChange(64, kKnobOrigin, 5, StateTyp_GeneralMulti),
              ReceiveResult_Handled);
    EXPECT_EQ(commonValue(kSwitch), 1);
    EXPECT_EQ(arpSwitch().paramChange(63, kKnobOrigin, 5, StateTyp_GeneralDemo),
              ReceiveResult_Handled);
    EXPECT_EQ(commonValue(kSwitch), 0);
    multiPart(5).set(0, kReceiveControlChange, false);
    EXPECT_EQ(arpSwitch().paramChange(64, kKnobOrigin, 5, StateTyp_GeneralMulti),
              ReceiveResult_NoHandler);
    EXPECT_EQ(commonValue(kSwitch), 0);

    setState(StateTyp_GeneralVoice);
    // The call names part index 5, yet the switch that changes is that of index 0. The common
    // switch was left at 0, so it would show a stray write.
    EXPECT_EQ(arpSwitch().paramChange(100, kKnobOrigin, 5, StateTyp_GeneralVoice),
              ReceiveResult_Handled);
    EXPECT_EQ(partValue(0, kSwitch), 1);
    EXPECT_EQ(commonValue(kSwitch), 0);
}

TEST_F(ArpeggioControllersTest, HoldIsOnAbove63AndOffOtherwiseOnThePartsArpeggio) {
    EXPECT_EQ(hold().paramChange(64, kKnobOrigin, 7, StateTyp_GeneralMulti), ReceiveResult_Handled);
    // Hold is stored as 2 for on and 1 for off, not as 1 and 0.
    EXPECT_EQ(partValue(7, kHold), 2);
    EXPECT_EQ(hold().paramChange(63, kKnobOrigin, 7, StateTyp_GeneralMulti), ReceiveResult_Handled);
    EXPECT_EQ(partValue(7, kHold), 1);
    multiPart(7).set(0, kReceiveControlChange, false);
    EXPECT_EQ(hold().paramChange(64, kKnobOrigin, 7, StateTyp_GeneralMulti),
              ReceiveResult_NoHandler);
    // With the receive switch off, the voice state still accepts the change. It writes to the part
    // named in the call, unlike the arpeggio switch, and the step from 1 to 2 proves the write.
    EXPECT_EQ(hold().paramChange(64, kKnobOrigin, 7, StateTyp_GeneralVoice), ReceiveResult_Handled);
    EXPECT_EQ(partValue(7, kHold), 2);
    // 16 is the first index past the last part, and it is refused even in the voice state, where
    // the receive switch does not count.
    EXPECT_EQ(hold().paramChange(64, kKnobOrigin, 16, StateTyp_GeneralVoice),
              ReceiveResult_NoHandler);
}

TEST_F(ArpeggioControllersTest, DirectSelectionTakesTheValuesFifthAndIncStepsRound) {
    systemParams().set(kDirect, kSelectMode, false);
    // Pairs on both sides of every boundary. They fit value * 5 / 127 rounded down: 50 gives 1.97,
    // so 1, and 51 gives 2.01, so 2. For 127 the result would be 5, which has to be held at the
    // last selection, 4.
    const std::pair<unsigned char, unsigned char> direct[] = {
        {0, 0}, {25, 0}, {26, 1}, {50, 1}, {51, 2}, {76, 2}, {77, 3}, {101, 3}, {102, 4}, {127, 4}};
    for (const auto& [value, selection] : direct) {
        SCOPED_TRACE(int(value));
        EXPECT_EQ(select().paramChange(value, kKnobOrigin, 0, StateTyp_GeneralMulti),
                  ReceiveResult_Handled);
        EXPECT_EQ(commonValue(kSelect), selection);
    }
    systemParams().set(kInc, kSelectMode, false);
    // The direct rows ended on selection 4, so the first step wraps to 0 before 1 and 2 follow.
    // The control value is 0 throughout, which shows that a step does not depend on it.
    for (unsigned char expected : {0, 1, 2}) {
        EXPECT_EQ(select().paramChange(0, kKnobOrigin, 0, StateTyp_GeneralMulti),
                  ReceiveResult_Handled);
        EXPECT_EQ(commonValue(kSelect), expected);
    }
    multiPart(0).set(0, kReceiveControlChange, false);
    EXPECT_EQ(select().paramChange(0, kKnobOrigin, 0, StateTyp_GeneralMulti),
              ReceiveResult_NoHandler);
    EXPECT_EQ(commonValue(kSelect), 2);
}

// While a multi or a program change's knob value is reflected the change is swallowed.
TEST_F(ArpeggioControllersTest, TheSelectionIsSwallowedWhileAReflectRuns) {
    systemParams().set(kDirect, kSelectMode, false);
    // The bits are raised one at a time, so either must block the change by itself. Without the
    // block, 127 in direct mode would select 4.
    for (unsigned int bits :
         {ActionStatus_Execut_ReflectMulti, ActionStatus_Execut_AsgnValFromPC}) {
        assistant->getActionStateTool()->on(bits);
        EXPECT_EQ(select().paramChange(127, kKnobOrigin, 0, StateTyp_GeneralMulti),
                  ReceiveResult_Handled);
        assistant->getActionStateTool()->off(bits);
        EXPECT_EQ(commonValue(kSelect), 0);
    }
}

// Whether a lower part listening to the same control change has taken it already.
TEST_F(ArpeggioControllersTest, ALowerPartOnTheSameChannelHasTakenTheSelection) {
    // One row of channel settings and the expected answer. The rows use 127 as basic channel for
    // off and 16 for omni.
    struct Case {
        const char* name;
        unsigned char layer;
        unsigned char basic;
        unsigned char part;
        std::function<void()> setup;
        bool processed;
    };
    // Returns a setup step to be run later. It copies its arguments, since they are gone by the
    // time the row's setup is called.
    auto channel = [&](unsigned int part, unsigned char ch) {
        return [=, this] { multiPart(part).set(ch, kReceiveChannel, false); };
    };
    auto rccOff = [&](std::vector<unsigned int> parts) {
        return [=, this] {
            for (unsigned int p : parts) {
                multiPart(p).set(0, kReceiveControlChange, false);
            }
        };
    };
    // Traced examples: with the layer on and basic channel 0, index 2 counts as taken although its
    // own channel is 2, because index 0 hears the basic channel too. With the basic channel off,
    // index 5 moved to channel 2 is free, as index 2 is a layer part, but moved to channel 4 it is
    // taken by index 4.
    const Case cases[] = {
        {"layer off, own channel", 0, 0, 5, [] {}, false},
        {"layer off, part 3's channel", 0, 0, 5, channel(5, 2), true},
        {"layer off, part 3 does not receive", 0, 0, 5,
         [=] {
             channel(5, 2)();
             rccOff({2})();
         },
         false},
        {"layer on, basic off: parts 1-4 never count", 1, 127, 5, channel(5, 2), false},
        {"layer on, basic off: part 5's channel", 1, 127, 5, channel(5, 4), true},
        {"layer on, omni: the layer parts count", 1, 16, 5, [] {}, true},
        {"layer on, omni: no layer part receives", 1, 16, 5, rccOff({0, 1, 2, 3}), false},
        {"layer on: part 1 is first", 1, 0, 0, [] {}, false},
        {"layer on: part 3 after part 1", 1, 0, 2, [] {}, true},
        {"layer on: part 3, the lower layer parts do not receive", 1, 0, 2, rccOff({0, 1}), false},
        {"layer on: part 7 on the basic channel", 1, 0, 6, channel(6, 0), true},
        {"layer on: part 7 on its own channel", 1, 0, 6, [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts every part back on the channel equal to its index, with receiving on. Otherwise a
        // row would inherit the channels and switches changed by the rows before it.
        for (unsigned int p = 0; p < 16; ++p) {
            multiPart(p).set(static_cast<unsigned char>(p), kReceiveChannel, false);
            multiPart(p).set(1, kReceiveControlChange, false);
        }
        systemParams().set(c.layer, kLayerSwitch, false);
        systemParams().set(c.basic, kBasicReceiveChannel, false);
        // Has to come after the reset, which would undo it.
        c.setup();
        EXPECT_EQ(select().hasProcessed(kKnobOrigin, c.part, StateTyp_GeneralMulti), c.processed);
        // The demo state answers false for every row, including those that are true in the multi
        // state.
        EXPECT_FALSE(select().hasProcessed(kKnobOrigin, c.part, StateTyp_GeneralDemo));
    }
}

// With the layer switch off and parts 3 and 6 on one channel, only part 3 selects.
TEST_F(ArpeggioControllersTest, ALaterPartOnTheSameChannelChangesNothing) {
    systemParams().set(kDirect, kSelectMode, false);
    // Index 2 is expected to be on channel 2 already, and the layer switch to be off, since
    // neither is set here.
    multiPart(5).set(2, kReceiveChannel, false);
    // The higher part goes first on purpose. After the lower part had selected 4, the same value
    // from the higher one would leave 4 whether it was ignored or not.
    EXPECT_EQ(select().paramChange(127, kKnobOrigin, 5, StateTyp_GeneralMulti),
              ReceiveResult_Handled);
    EXPECT_EQ(commonValue(kSelect), 0);
    EXPECT_EQ(select().paramChange(127, kKnobOrigin, 2, StateTyp_GeneralMulti),
              ReceiveResult_Handled);
    EXPECT_EQ(commonValue(kSelect), 4);
}

} // namespace
} // namespace cma_test
