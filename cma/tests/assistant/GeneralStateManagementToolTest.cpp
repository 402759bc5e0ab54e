/*
 * Checks the general state tool with and without a state machine behind it. With no machine, the
 * three request methods answer 2 and leave the state alone, and only changeState moves it. With a
 * machine, a request travels over the in-process event ports to the machine's manager, so the
 * machine has to be registered there first. A successful request then moves the manager's state
 * while the tool's own stays where it was.
 */
#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/tests/support/EventPortEnvironment.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachine.h"
#include "syssrv/stmcsrv/StateMachineManager.h"

#include <gtest/gtest.h>

using namespace CMA_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;

namespace {

class GeneralManager : public StateMachineManager {
public:
    using StateMachineManager::StateMachineManager;
    // The machine registers under this same constant in the second test; a different name here
    // would leave it without this manager.
    const char* getManagerName() override { return StateMachine_GeneralManager; }
};

class GeneralStateManagementToolTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the environment exists before the port
    // manager and outlives it.
    cma_test::InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager ports;
};

TEST_F(GeneralStateManagementToolTest, WithoutMachineRequestsAnswerTwoAndOnlyChangeStateMoves) {
    GeneralStateManagementTool tool(&ports, nullptr, StateTyp_GeneralMain);
    EXPECT_EQ(tool.current(), StateTyp_GeneralMain);
    EXPECT_EQ(tool.changeStateVoiceToManager(false), 2u);
    EXPECT_EQ(tool.changeStateMultiToManager(true), 2u);
    EXPECT_EQ(tool.changeStateDemoToManager(false), 2u);
    EXPECT_EQ(tool.current(), StateTyp_GeneralMain);

    struct Case {
        unsigned int state;
        bool voice, multi, demo;
    };
    // The performance row matches none of the three predicates, so a false from all of them is a
    // normal answer and not a sign of an unset state.
    const Case cases[] = {{StateTyp_GeneralVoice, true, false, false},
                          {StateTyp_GeneralMulti, false, true, false},
                          {StateTyp_GeneralDemo, false, false, true},
                          {StateTyp_GeneralPerformance, false, false, false}};
    for (const Case& c : cases) {
        tool.changeState(c.state);
        EXPECT_EQ(tool.current(), c.state);
        EXPECT_TRUE(tool.compare(c.state));
        EXPECT_EQ(tool.isStateVoice(), c.voice);
        EXPECT_EQ(tool.isStateMulti(), c.multi);
        EXPECT_EQ(tool.isStateDemo(), c.demo);
    }
}

TEST_F(GeneralStateManagementToolTest, RequestsGoToTheMachinesManager) {
    GeneralManager manager(&ports);
    ASSERT_EQ(manager.makePublic(nullptr), 1u);
    StateMachine machine(&ports, nullptr);
    GeneralStateManagementTool tool(&ports, &machine, StateTyp_GeneralMain);

    EXPECT_EQ(tool.changeStateMultiToManager(false),
              EvtSrv_vst_rack_qx::EvtResult_NotConnected); // not registered yet
    ASSERT_EQ(machine.registerToManager(StateMachine_GeneralManager, "cma"), 1u);
    EXPECT_EQ(tool.changeStateMultiToManager(false), EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(manager.getCurrentState(), StateTyp_GeneralMulti);
    EXPECT_EQ(tool.current(), StateTyp_GeneralMain); // the tool follows only changeState
    // Ends the registration while the manager, the machine and the ports all still exist.
    machine.deregisterToManager();
}

} // namespace
