// The mode, compare and part-set-control operations of the instrument as the editor takes and
// answers them.
#include "cma/model/additional/EditFlag.h"
#include "cma/tests/support/OperationHandlerFixture.h"

#include "cma/tests/support/ParameterChangeMessage.h"
#include "syssrv/stmcsrv/StateMachine.h"
#include "syssrv/stmcsrv/StateMachineManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace cma_test {
namespace {

using krqx::test::Bytes;
using krqx::test::parameterChange;
using namespace StmcSrv_vst_rack_qx;

// Gives the manager a name. It has to be the one the machine registers under below, since the
// machine finds its manager by that name.
class GeneralManager : public StateMachineManager {
public:
    using StateMachineManager::StateMachineManager;
    const char* getManagerName() override { return StateMachine_GeneralManager; }
};

using ReceiveModeOperationsTest = OperationHandlerTest;

// A mode change whose code matches the current state is confirmed with a message at 0x70 0x06 0x00
// carrying the same code. The codes are 0x00 for voice, 0x05 for multi and 0x06 for demo. The
// result is Handled in every row, so the sent messages are what tells the rows apart.
TEST_F(ReceiveModeOperationsTest, ModeOfTheCurrentStateIsConfirmedOthersAreIgnoredHere) {
    struct Case {
        const char* what;
        unsigned int state;
        Bytes bytes;
        std::vector<Bytes> sent;
    };
    const Case cases[] = {
        {"multi in multi",
         StateTyp_GeneralMulti,
         {0x0A, 0x00, 0x01, 0x05, 0xF7},
         {parameterChange(0x70, 0x06, 0x00, {0x05})}},
        {"voice in voice",
         StateTyp_GeneralVoice,
         {0x0A, 0x00, 0x01, 0x00, 0xF7},
         {parameterChange(0x70, 0x06, 0x00, {0x00})}},
        {"demo in demo",
         StateTyp_GeneralDemo,
         {0x0A, 0x00, 0x01, 0x06, 0xF7},
         {parameterChange(0x70, 0x06, 0x00, {0x06})}},
        // Without a state machine the change request goes nowhere; nothing is sent either way.
        {"multi in voice", StateTyp_GeneralVoice, {0x0A, 0x00, 0x01, 0x05, 0xF7}, {}},
        {"unknown mode", StateTyp_GeneralMulti, {0x0A, 0x00, 0x01, 0x03, 0xF7}, {}},
        {"no mode byte", StateTyp_GeneralMulti, {0x0A, 0x00, 0x01, 0xF7}, {}},
        {"other low byte", StateTyp_GeneralMulti, {0x0A, 0x00, 0x02, 0x05, 0xF7}, {}},
        {"other mid byte", StateTyp_GeneralMulti, {0x0A, 0x01, 0x01, 0x05, 0xF7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row compares the whole list of messages, so what the previous row sent has to go
        // first.
        bridge.clear();
        setState(c.state);
        EXPECT_EQ(change(c.bytes), ReceiveResult_Handled);
        EXPECT_EQ(bridge.messages(), c.sent);
        EXPECT_EQ(assistant.currentState(), c.state);
    }
}

TEST_F(ReceiveModeOperationsTest, AnotherModeIsAskedOfTheStateMachineManager) {
    // The manager is declared before the machine, and so outlives it, and is made public before
    // the machine registers with it by name.
    GeneralManager stateManager(&manager);
    ASSERT_EQ(stateManager.makePublic(nullptr), 1u);
    StateMachine machine(&manager, nullptr);
    ASSERT_EQ(machine.registerToManager(StateMachine_GeneralManager, "cma"), 1u);
    // The tool starts in the voice state while the message asks for multi, so the codes differ and
    // the handler has to turn to the state machine instead of confirming.
    GeneralStateManagementTool tool(&manager, &machine, StateTyp_GeneralVoice);
    // A separate holder with just this one handler is used because the handler must work on the
    // local tool, which has a machine behind it.
    SystemExclusiveHolder modes(&tool);
    modes.add(0x0A, new ReceiveModeChange(&tool));
    const Bytes toMulti{0x0A, 0x00, 0x01, 0x05, 0xF7};

    EXPECT_EQ(modes.receivedParameterChange(&assistant, toMulti.data(), toMulti.size()),
              ReceiveResult_Handled);
    EXPECT_EQ(stateManager.getCurrentState(), StateTyp_GeneralMulti);
    EXPECT_TRUE(bridge.messages().empty());
    // The tool follows the machine only when the state change reaches it.
    EXPECT_TRUE(tool.isStateVoice());
    // Ends the registration while both the machine and its manager still exist; the manager is
    // destroyed last.
    machine.deregisterToManager();
}

// The answer goes out under the address of the request, 0x0A 0x00 0x01, and not under the one used
// to confirm a change. The main state has no mode code, so its request is handled without an
// answer.
TEST_F(ReceiveModeOperationsTest, ModeRequestIsAnsweredWithTheStatesCode) {
    struct Case {
        unsigned int state;
        std::vector<Bytes> sent;
    };
    const Case cases[] = {
        {StateTyp_GeneralVoice, {parameterChange(0x0A, 0x00, 0x01, {0x00})}},
        {StateTyp_GeneralMulti, {parameterChange(0x0A, 0x00, 0x01, {0x05})}},
        {StateTyp_GeneralDemo, {parameterChange(0x0A, 0x00, 0x01, {0x06})}},
        {StateTyp_GeneralMain, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        bridge.clear();
        setState(c.state);
        EXPECT_EQ(request({0x0A, 0x00, 0x01, 0xF7}), ReceiveResult_Handled);
        EXPECT_EQ(bridge.messages(), c.sent);
        bridge.clear();
        // The same request with a middle byte of 1 is also accepted, but is answered in none of
        // the states.
        EXPECT_EQ(request({0x0A, 0x01, 0x01, 0xF7}), ReceiveResult_Handled);
        EXPECT_TRUE(bridge.messages().empty());
    }
}

// The answer is 1 when the edit state equals EditFlag_Compare or when the store compare flag is
// set, and 0 otherwise. Which block is looked at depends on the state: the voice part in voice,
// the additional multi in multi.
TEST_F(ReceiveModeOperationsTest, CompareRequestTellsWhetherTheEditedVoiceOrMultiIsCompared) {
    ModelParams<unsigned char>& voicePart = models.additional()->voice.part(0)->param8;
    ModelParams<unsigned char>& multi = additionalMulti();
    auto compareAnswer = [&](unsigned int state) {
        bridge.clear();
        setState(state);
        EXPECT_EQ(request({0x0A, 0x00, 0x02, 0xF7}), ReceiveResult_Handled);
        return bridge.messages();
    };
    const auto answer = [](std::uint8_t flag) {
        return std::vector<Bytes>{parameterChange(0x0A, 0x00, 0x02, {flag})};
    };

    EXPECT_EQ(compareAnswer(StateTyp_GeneralVoice), answer(0));
    // EditFlag_On means edited but not compared. It is not zero, so a handler that merely tested
    // for a non-zero edit state would wrongly answer 1 here.
    voicePart.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, true);
    EXPECT_EQ(compareAnswer(StateTyp_GeneralVoice), answer(0));
    voicePart.set(EditFlag_Compare, ADD::VoicePart_ModeEditCompare, true);
    EXPECT_EQ(compareAnswer(StateTyp_GeneralVoice), answer(1));
    // The multi's own state counts in the multi state, not the voice's.
    EXPECT_EQ(compareAnswer(StateTyp_GeneralMulti), answer(0));
    multi.set(1, ADD::Multi_StoreCompareFlag, true);
    EXPECT_EQ(compareAnswer(StateTyp_GeneralMulti), answer(1));
    // The edit state goes back to On, which was shown above to give 0, so the 1 that follows can
    // come only from the store compare flag.
    voicePart.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, true);
    voicePart.set(1, ADD::VoicePart_StoreCompareFlag, true);
    EXPECT_EQ(compareAnswer(StateTyp_GeneralVoice), answer(1));
    // The demo state has neither an edited voice nor a multi to report on, so the request is
    // handled and nothing is sent.
    EXPECT_TRUE(compareAnswer(StateTyp_GeneralDemo).empty());
}

TEST_F(ReceiveModeOperationsTest, PartSetControlIsStoredWhileThePartInForceIsAPartAndAnswered) {
    EXPECT_EQ(change({0x0D, 0x00, 0x00, 0x05, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(assistant.getPartSetControl(), 5);
    // Part 5 is one of the sixteen, so a part beyond them is stored; from then on the part in
    // force is no part of the multi and nothing changes it.
    EXPECT_EQ(change({0x0D, 0x00, 0x00, 0x10, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x0D, 0x00, 0x00, 0x02, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(assistant.getPartSetControl(), 0x10);
    // One answer per change, each carrying the value in force afterwards: 5, then 0x10, then 0x10
    // again, because the request for part 2 was not stored but is answered all the same.
    EXPECT_EQ(bridge.messages(), (std::vector<Bytes>{parameterChange(0x0D, 0x00, 0x00, {0x05}),
                                                     parameterChange(0x0D, 0x00, 0x00, {0x10}),
                                                     parameterChange(0x0D, 0x00, 0x00, {0x10})}));

    // In the voice state voice messages always address part 1.
    bridge.clear();
    setState(StateTyp_GeneralVoice);
    // The voice state answers 0 although 0x10 is still stored. The two messages after it have a
    // different low or middle byte; they are handled but neither store nor send anything.
    EXPECT_EQ(request({0x0D, 0x00, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x0D, 0x00, 0x01, 0x03, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x0D, 0x01, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(assistant.getPartSetControl(), 0x10);
    EXPECT_EQ(bridge.messages(), std::vector<Bytes>{parameterChange(0x0D, 0x00, 0x00, {0x00})});
}

} // namespace
} // namespace cma_test
