/*
 * Drives the edit state of a voice part and of the multi through set and initialize, and checks
 * what is stored and what subscribers hear. The fixture supplies the model, watch, which turns
 * each announcement into a "label index=value" line in log, and value, which reads a parameter
 * back. A set is clamped into range first, then accepted only if the state stays or moves to a
 * neighbour: 0, 1, 2 and back. The remaining tests cover the ordinary parameters beside the state,
 * signal parameters that hold zero, and a client whose sets obey the server's rules.
 */
#include "cma/tests/support/AdditionalModelFixture.h"

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/EditFlag.h"

#include <gmock/gmock.h>

using namespace CMA_vst_rack_qx;
using cma_test::AdditionalModelTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The two edit states: parameter 0 of a voice part and parameter 5 of the multi.
struct EditState {
    const char* name;
    // Takes the model as an argument because the table is static, while the model belongs to the
    // running test.
    ModelParams<unsigned char>& (*block)(AdditionalParameterModel&);
    unsigned int index;
};
const EditState kEditStates[] = {
    {"voice part 3",
     [](AdditionalParameterModel& m) -> ModelParams<unsigned char>& {
         return m.voice.part(3)->param8;
     },
     ADD::VoicePart_ModeEditCompare},
    {"multi",
     [](AdditionalParameterModel& m) -> ModelParams<unsigned char>& { return m.multi.param8; },
     ADD::Multi_ModeEditCompare},
};

// Steps the state from 0 to from along the allowed path.
void bringTo(ModelParams<unsigned char>& block, unsigned int index, unsigned char from) {
    // Needs a block whose state is 0. For 2 it sets 1 and then 2, since a direct set to 2 would be
    // refused; for 0 it sets nothing.
    for (unsigned char v = 1; v <= from; ++v)
        block.set(v, index, false);
}

TEST_F(AdditionalModelTest, EditStateNeverStepsBetweenNotEditedAndComparing) {
    struct Step {
        unsigned char from, to, stored;
    };
    // From 2 a request for 0 leaves 2 in place, while from 1 a request for 9 is clamped to 2 and
    // accepted as a neighbouring step.
    const Step steps[] = {
        {0, 2, 0}, {0, 1, 1}, {1, 2, 2}, {2, 1, 1},
        {2, 0, 2}, {1, 0, 0}, {0, 7, 0}, // clamped to 2 first, and then refused
        {1, 9, 2},
    };
    for (const EditState& state : kEditStates) {
        for (const Step& s : steps) {
            auto& block = state.block(model);
            bringTo(block, state.index, s.from);
            // The expected result depends on the starting state, so a failed approach ends the
            // test here.
            ASSERT_EQ(value(block, state.index), s.from) << state.name;
            // Subscribed after bringTo, so the steps of the approach are not counted in log.
            watch(block, "mode");
            block.set(s.to, state.index, false);
            EXPECT_EQ(value(block, state.index), s.stored)
                << state.name << " " << int(s.from) << " to " << int(s.to);
            // A refused value is not announced.
            EXPECT_EQ(log.size(), s.stored == s.from ? 0u : 1u) << state.name;
            // The watcher goes before the reset; otherwise initialize would log the way back to 0
            // into the next step's count, and watchers would pile up on the block.
            block.unsubscribe(nullptr, true);
            log.clear();
            model.initialize(false);
        }
    }
}

TEST_F(AdditionalModelTest, RefusedEditStateIsNotAnnouncedEvenWhenForced) {
    auto& block = model.voice.part(0)->param8;
    watch(block, "mode");
    block.set(EditFlag_Compare, ADD::VoicePart_ModeEditCompare, true);
    EXPECT_THAT(log, IsEmpty());
    // The state is already 0, so this set is accepted without a change, and the force flag alone
    // causes the announcement. Force therefore repeats accepted values but does not override a
    // refusal.
    block.set(EditFlag_Off, ADD::VoicePart_ModeEditCompare, true);
    EXPECT_THAT(log, ElementsAre("mode 0=0"));
}

TEST_F(AdditionalModelTest, OtherParametersOfTheEditBlocksAreOnlyClamped) {
    auto& part = model.voice.part(2)->param8;
    part.set(5, ADD::VoicePart_SoloSwitch, false);
    EXPECT_EQ(value(part, ADD::VoicePart_SoloSwitch), 1);
    part.set(2, ADD::VoicePart_StoreCompareFlag, false);
    EXPECT_EQ(value(part, ADD::VoicePart_StoreCompareFlag), 1);
    // Parameter 5 of a voice part does not exist; parameter 0 of the multi is a number.
    model.multi.param8.set(2, ADD::Multi_ProgramNumber, false);
    // Goes from 0 straight to 2, which the edit state rule would refuse: index 0 carries the state
    // in a voice part but not in the multi.
    EXPECT_EQ(value(model.multi.param8, ADD::Multi_ProgramNumber), 2);
    model.multi.param8.set(200, ADD::Multi_CurrentSelectPart, false);
    EXPECT_EQ(value(model.multi.param8, ADD::Multi_CurrentSelectPart), 15);
}

TEST_F(AdditionalModelTest, InitializingAComparingPartPassesThroughEdited) {
    auto* part = model.voice.part(6);
    bringTo(part->param8, ADD::VoicePart_ModeEditCompare, EditFlag_Compare);
    part->param8.set(1, ADD::VoicePart_StoreCompareFlag, false);
    part->element(5)->param8.set(1, 0, false);
    watch(part->param8, "part");
    watch(part->element(5)->param8, "element5");

    part->initialize(false);
    // The state goes 2, 1, 0 because initialize is bound by the same rule as set. The part's own
    // block comes before its elements, and parameters already at their initial value stay silent.
    EXPECT_THAT(log, ElementsAre("part 0=1", "part 0=0", "part 1=0", "element5 0=0"));
    EXPECT_EQ(value(part->param8, ADD::VoicePart_ModeEditCompare), EditFlag_Off);
}

TEST_F(AdditionalModelTest, InitializingAComparingMultiStepsBeforeItsEditState) {
    bringTo(model.multi.param8, ADD::Multi_ModeEditCompare, EditFlag_Compare);
    model.multi.param8.set(1, ADD::Multi_SoloSwitch, false);
    model.multi.param8.set(7, ADD::Multi_ProgramNumber, false);
    model.multi.part(12)->param8.set(1, 0, false);
    watch(model.multi.param8, "multi");
    watch(model.multi.part(12)->param8, "part12");

    model.multi.initialize(false);
    EXPECT_THAT(log, ElementsAre("multi 0=0", "multi 5=1", "multi 5=0", "multi 7=0", "part12 0=0"));

    // Forced, the step through edited comes right before parameter 5 as well.
    bringTo(model.multi.param8, ADD::Multi_ModeEditCompare, EditFlag_Compare);
    // The watchers are still subscribed and have logged the two steps of bringTo.
    log.clear();
    model.multi.initialize(true);
    ASSERT_EQ(log.size(), 9u + 1 + 1); // the nine, the step, part 12's mute
    // Entries 4 to 7 of the log. The extra step shifts what follows by one, so parameter 6 stands
    // at position 7.
    EXPECT_THAT(std::vector<std::string>(log.begin() + 4, log.begin() + 8),
                ElementsAre("multi 4=0", "multi 5=1", "multi 5=0", "multi 6=0"));
}

TEST_F(AdditionalModelTest, SignalParametersHoldZeroAndCarryOnlyForcedSets) {
    struct Signal {
        ModelParams<unsigned char>* block;
        unsigned int index;
    };
    const Signal signals[] = {
        {&model.voice.part(1)->param8, ADD::VoicePart_ProgramChangeBegins},
        {&model.voice.part(1)->param8, ADD::VoicePart_ProgramChangeFinishes},
        {&model.utility.param8, ADD::Utility_PowerOnModeTrigger},
    };
    for (const Signal& s : signals) {
        watch(*s.block, "signal");
        // The 5 is stored as 0, which changes nothing, so an unforced set stays silent.
        s.block->set(5, s.index, false);
        EXPECT_THAT(log, IsEmpty()) << s.index;
        s.block->set(5, s.index, true);
        EXPECT_THAT(log, ElementsAre("signal " + std::to_string(s.index) + "=0"));
        EXPECT_EQ(value(*s.block, s.index), 0);
        // The first two signals share one block, so a watcher left behind would log the second
        // signal twice.
        s.block->unsubscribe(nullptr, true);
        log.clear();
    }
}

TEST(AdditionalModelClientTest, ClientMirrorWritesThroughTheServersRules) {
    const char* const name = "Model_AdditionalParameter";
    // Declared first so that it outlives both models, which hold its address.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    AdditionalParameterModel server(&manager);
    ASSERT_EQ(server.startAsServer(name, false), 1u);
    server.initialize(false);
    AdditionalParameterModel client(&manager);
    ASSERT_EQ(client.startAsClient(name), 1u);

    auto& mode = client.voice.part(9)->param8;
    mode.set(EditFlag_Compare, ADD::VoicePart_ModeEditCompare, false);
    // Starts at a value that is no edit state, so a get that wrote nothing could not pass for Off.
    unsigned char stored = 0xFF;
    server.voice.part(9)->param8.get(stored, ADD::VoicePart_ModeEditCompare, false);
    EXPECT_EQ(stored, EditFlag_Off);
    // Client sets follow the same path as local ones: 0 to 2 was refused, 0 to 1 to 2 goes
    // through.
    mode.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
    mode.set(EditFlag_Compare, ADD::VoicePart_ModeEditCompare, false);
    server.voice.part(9)->param8.get(stored, ADD::VoicePart_ModeEditCompare, false);
    EXPECT_EQ(stored, EditFlag_Compare);
    stored = 0;
    mode.get(stored, ADD::VoicePart_ModeEditCompare, true);
    EXPECT_EQ(stored, EditFlag_Compare);
    client.stop();
}

} // namespace
