#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/stmcsrv/State.h"
#include "syssrv/stmcsrv/StateMachine.h"
#include "syssrv/stmcsrv/StateMachineManager.h"
#include "syssrv/tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace StmcSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPort;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

using Log = std::vector<std::string>;

class GeneralManager : public StateMachineManager {
public:
    using StateMachineManager::StateMachineManager;
    const char* getManagerName() override { return StateMachine_GeneralManager; }
};

// A manager that registers under the general one.
class RunningManager : public StateMachineManager {
public:
    using StateMachineManager::StateMachineManager;
    const char* getManagerName() override { return StateMachine_RunningManager; }
};

// Logs its steps; refuses a check when told to.
class LoggingState : public State {
public:
    LoggingState(std::string name, Log& log, unsigned int checkResult = 1)
        : name(std::move(name)), log(log), checkResult(checkResult) {}
    unsigned int check(StateMachine* m, unsigned int to) override {
        log.push_back(name + " check " + std::to_string(to) + (m->isHolding() ? " held" : ""));
        return checkResult;
    }
    unsigned int exit(StateMachine*, unsigned int to) override {
        log.push_back(name + " exit " + std::to_string(to));
        return 1;
    }
    unsigned int entry(StateMachine*, unsigned int from) override {
        log.push_back(name + " entry " + std::to_string(from));
        return 1;
    }

private:
    std::string name;

protected:
    Log& log;

private:
    unsigned int checkResult;
};

// A plain service port that counts what reaches it.
class CountingPort : public EventPort {
public:
    using EventPort::EventPort;
    unsigned int receiveMain(const char*, unsigned int, MemoryHolder*, MemoryHolder*) override {
        ++received;
        return 1;
    }
    int received = 0;
};

// A machine that answers the check step only when told to.
class SlowMachine : public StateMachineBase {
public:
    using StateMachineBase::StateMachineBase;
    unsigned int checkAndCritical(unsigned int, bool) override { return StateResult_InProgress; }
    unsigned int exit(unsigned int) override { return 1; }
    unsigned int entry(unsigned int state) override {
        currentState = state;
        return 1;
    }
    unsigned int finishCritical() override { return 1; }
};

class StateMachineChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ports = std::make_unique<EventPortManager>();
        manager = std::make_unique<GeneralManager>(ports.get());
        ASSERT_EQ(manager->makePublic(nullptr), 1u);
        StateMachineManager::timeOutTime = StateMachineManager::timeOutDisable;
    }
    // A delegating machine with one logging object per listed state.
    std::unique_ptr<StateMachine> makeMachine(const std::string& name,
                                              std::vector<std::pair<unsigned, unsigned char>> st,
                                              unsigned int refuse = 0) {
        auto m = std::make_unique<StateMachine>(ports.get(), nullptr);
        for (auto [id, sel] : st)
            m->registerStateObject(
                id, new LoggingState(name + std::to_string(id), log, id == refuse ? 22 : 1), sel);
        return m;
    }

    EvtSrv_vst_rack_qx::testing::ScopedEnvironment environment{
        {"EVTSRV_STOP_THREAD", ""},
        {"EVTSRV_STOP_FIFO", ""},
        {"EVTSRV_STOP_SOCKET", ""},
        {"EVTSRV_CONNECT_RETRY_TIMES", "1"},
        {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"}};
    Log log;
    std::unique_ptr<EventPortManager> ports;
    std::unique_ptr<GeneralManager> manager;
};

constexpr unsigned char kAll = StateActSel_All;

} // namespace

TEST_F(StateMachineChangeTest, WithoutMachinesAChangeRunsAllStepsAtOnce) {
    EXPECT_EQ(manager->changeState(StateTyp_GeneralVoice, false), StateResult_Done);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralVoice);
    EXPECT_EQ(manager->getStep(), 0u);
}

TEST_F(StateMachineChangeTest, MachinesRunCheckExitEntryWhileOtherPortsAreHeld) {
    CountingPort server(ports.get());
    ASSERT_EQ(server.makePublic("Port_Service"), 1u);
    CountingPort client(ports.get());
    ASSERT_EQ(client.connect("Port_Service", "svc-client", nullptr), 1u);

    // A machine in its critical section holds every other port: an event sent meanwhile
    // arrives once the change is over.
    struct Sending : LoggingState {
        Sending(Log& l, CountingPort& c, CountingPort& s) : LoggingState("s", l), c(c), s(s) {}
        unsigned int check(StateMachine*, unsigned int) override {
            c.sendServerPort(7, nullptr, nullptr, 0);
            log.push_back("s check, delivered " + std::to_string(s.received));
            return 1;
        }
        CountingPort& c;
        CountingPort& s;
    };
    auto a = std::make_unique<StateMachine>(ports.get(), nullptr);
    a->registerStateObject(StateTyp_GeneralInit, new Sending(log, client, server), kAll);
    a->registerStateObject(StateTyp_GeneralVoice, new LoggingState("a13", log), kAll);
    auto b = makeMachine("b", {{StateTyp_GeneralVoice, StateActSel_Void}});
    ASSERT_EQ(manager->changeState(StateTyp_GeneralInit, false), StateResult_Done);
    ASSERT_EQ(a->registerToManager(StateMachine_GeneralManager, "a"), 1u);
    ASSERT_EQ(b->registerToManager(StateMachine_GeneralManager, "b"), 1u);
    // a enters the manager's state; b does not list that state
    EXPECT_EQ(log, Log{"s entry 0"});
    log.clear();

    EXPECT_EQ(manager->changeState(StateTyp_GeneralVoice, false), StateResult_Done);
    EXPECT_EQ(log, (Log{"s check, delivered 0", "s exit 13", "a13 entry 10", "b13 entry 0"}));
    EXPECT_EQ(server.received, 1);
    EXPECT_FALSE(a->isHolding());
    EXPECT_EQ(a->getCurrentState(), StateTyp_GeneralVoice);
    EXPECT_EQ(b->getCurrentState(), StateTyp_GeneralVoice);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralVoice);
}

TEST_F(StateMachineChangeTest, ARefusedCheckKeepsTheOldStateAndFinishesCriticalSections) {
    auto a = makeMachine("a", {{StateTyp_GeneralMain, kAll}, {StateTyp_GeneralSong, kAll}},
                         StateTyp_GeneralMain);
    ASSERT_EQ(manager->changeState(StateTyp_GeneralMain, false), StateResult_Done);
    ASSERT_EQ(a->registerToManager(StateMachine_GeneralManager, "a"), 1u);
    log.clear();
    EXPECT_EQ(manager->changeState(StateTyp_GeneralSong, false), StateResult_Done);
    EXPECT_EQ(log, Log{"a11 check 15 held"});
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralMain);
    EXPECT_EQ(a->getCurrentState(), StateTyp_GeneralMain);
    EXPECT_FALSE(a->isHolding());
    // Forced, the check is skipped.
    log.clear();
    EXPECT_EQ(manager->changeState(StateTyp_GeneralSong, true), StateResult_Done);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralSong);
    EXPECT_EQ(log, (Log{"a11 exit 15", "a15 entry 11"}));
}

TEST_F(StateMachineChangeTest, BusyManagerRefusesAndRunsAReservedChangeAfterwards) {
    SlowMachine slow(ports.get(), StateTyp_Void);
    slow.registerStateObject(StateTyp_Empty, nullptr, StateActSel_Check);
    slow.registerStateObject(StateTyp_GeneralMulti, nullptr, StateActSel_Check);
    slow.registerStateObject(StateTyp_GeneralDemo, nullptr, StateActSel_Void);
    ASSERT_EQ(manager->changeState(StateTyp_Empty, true), StateResult_Done);
    ASSERT_EQ(slow.registerToManager(StateMachine_GeneralManager, "slow"), 1u);

    EXPECT_EQ(manager->changeState(StateTyp_GeneralMulti, false), StateResult_InProgress);
    EXPECT_EQ(manager->changeState(StateTyp_GeneralDemo, false), StateResult_Refused);
    EXPECT_EQ(manager->changeStateReserved(StateTyp_GeneralDemo, false), StateResult_Refused);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_Empty);

    slow.resumeToManager(StateResult_Done); // the check is answered: the change runs on
    EXPECT_EQ(slow.getCurrentState(), StateTyp_GeneralMulti);
    // ... and the reserved change starts; its check is awaited again.
    EXPECT_EQ(manager->getStep(), unsigned(StateMachineManager::Step_Check));
    slow.resumeToManager(StateResult_Done);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralDemo);
    EXPECT_EQ(manager->getStep(), 0u);
}

TEST_F(StateMachineChangeTest, UnansweredStepsEndOnlyWithATimeOut) {
    SlowMachine slow(ports.get(), StateTyp_Void);
    slow.registerStateObject(StateTyp_Empty, nullptr, StateActSel_Check);
    slow.registerStateObject(StateTyp_GeneralMain, nullptr, StateActSel_Check);
    ASSERT_EQ(manager->changeState(StateTyp_Empty, true), StateResult_Done);
    ASSERT_EQ(slow.registerToManager(StateMachine_GeneralManager, "slow"), 1u);

    ASSERT_EQ(manager->changeState(StateTyp_GeneralMain, false), StateResult_InProgress);
    manager->flush(1000000);
    EXPECT_EQ(manager->getStep(), unsigned(StateMachineManager::Step_Check));
    slow.resumeToManager(StateResult_Done);

    StateMachineManager::timeOutTime = 100;
    ASSERT_EQ(manager->changeState(StateTyp_Empty, false), StateResult_InProgress);
    manager->flush(60);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralMain);
    manager->flush(60);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_Empty);
    EXPECT_EQ(manager->getStep(), 0u);
}

TEST_F(StateMachineChangeTest, MachinesRequestChangesAndTheMonitorHearsOfThem) {
    struct Monitor : EventPort {
        using EventPort::EventPort;
        unsigned int receiveMain(const char*, unsigned int type, MemoryHolder*,
                                 MemoryHolder*) override {
            types.push_back(type);
            return 1;
        }
        std::vector<unsigned int> types;
    } monitor(ports.get()), second(ports.get());
    ASSERT_EQ(monitor.connect(StateMachine_GeneralManager, DebugMachineName, nullptr), 1u);
    EXPECT_EQ(monitor.types, (std::vector<unsigned>{13, 10, 13, 14})); // full report
    ASSERT_EQ(second.connect(StateMachine_GeneralManager, DebugMachineName, nullptr), 1u);
    EXPECT_TRUE(second.types.empty());
    EXPECT_EQ(monitor.types.size(), 4u); // the second monitor is not announced
    monitor.types.clear();

    auto a = makeMachine("a", {});
    ASSERT_EQ(a->registerToManager(StateMachine_GeneralManager, "a"), 1u);
    EXPECT_EQ(a->changeStateToManager(StateTyp_GeneralPattern, false),
              EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralPattern);
    EXPECT_EQ(a->getCurrentState(), StateTyp_GeneralPattern);
    // connected (10), the request (16), a's answer to the entry (16)
    EXPECT_EQ(monitor.types, (std::vector<unsigned>{13, 10, 13, 16, 13, 16}));

    // A malformed action is refused without effect.
    MemoryHolder shortPayload(996);
    shortPayload.writeU32(1);
    EXPECT_EQ(a->sendServerPort(StateAct_ChangeState, &shortPayload, nullptr, 0),
              EvtSrv_vst_rack_qx::EvtResult_NotConnected);
    EXPECT_EQ(manager->getCurrentState(), StateTyp_GeneralPattern);
}

TEST_F(StateMachineChangeTest, AManagerPassesAHigherManagersStepsToItsMachines) {
    RunningManager lower(ports.get());
    ASSERT_EQ(lower.makePublic(nullptr), 1u);
    auto a = makeMachine("a", {{StateTyp_GeneralSong, kAll}, {StateTyp_GeneralPattern, kAll}});
    ASSERT_EQ(a->registerToManager(StateMachine_RunningManager, "a"), 1u);
    ASSERT_EQ(lower.registerToManager(StateMachine_GeneralManager, "running"), 1u);
    log.clear();

    EXPECT_EQ(manager->changeState(StateTyp_GeneralSong, false), StateResult_Done);
    EXPECT_EQ(lower.getCurrentState(), StateTyp_GeneralSong);
    EXPECT_EQ(a->getCurrentState(), StateTyp_GeneralSong);
    EXPECT_EQ(log, Log{"a15 entry 0"});
    log.clear();
    EXPECT_EQ(manager->changeState(StateTyp_GeneralPattern, false), StateResult_Done);
    EXPECT_EQ(a->getCurrentState(), StateTyp_GeneralPattern);
    EXPECT_EQ(log, Log{"a16 entry 15"}); // this manager listed no exits with the higher one
    EXPECT_EQ(lower.getStep(), 0u);
    EXPECT_EQ(manager->getStep(), 0u);
    // The lower manager is free for changes of its own between those of the higher one.
    EXPECT_EQ(lower.changeState(StateTyp_GeneralSong, false), StateResult_Done);
    EXPECT_EQ(a->getCurrentState(), StateTyp_GeneralSong);
}

TEST_F(StateMachineChangeTest, AHigherChangeFinishesTheCriticalSectionsOfALowerManager) {
    RunningManager lower(ports.get());
    ASSERT_EQ(lower.makePublic(nullptr), 1u);
    // The lower manager lists critical sections with the higher one; a second machine of the
    // higher manager answers its check only when told to.
    lower.registerStateObject(StateTyp_GeneralSong, nullptr, kAll);
    lower.registerStateObject(StateTyp_GeneralPattern, nullptr, kAll);
    SlowMachine slow(ports.get(), StateTyp_Void);
    slow.registerStateObject(StateTyp_GeneralSong, nullptr, StateActSel_Check);
    slow.registerStateObject(StateTyp_GeneralPattern, nullptr, StateActSel_Void);
    auto a = makeMachine("a", {{StateTyp_GeneralSong, kAll}, {StateTyp_GeneralPattern, kAll}});
    ASSERT_EQ(a->registerToManager(StateMachine_RunningManager, "a"), 1u);
    ASSERT_EQ(lower.registerToManager(StateMachine_GeneralManager, "running"), 1u);
    ASSERT_EQ(slow.registerToManager(StateMachine_GeneralManager, "slow"), 1u);
    ASSERT_EQ(manager->changeState(StateTyp_GeneralSong, false), StateResult_Done);
    ASSERT_EQ(a->getCurrentState(), StateTyp_GeneralSong);
    log.clear();

    EXPECT_EQ(manager->changeState(StateTyp_GeneralPattern, false), StateResult_InProgress);
    EXPECT_EQ(log, Log{"a15 check 16 held"});
    // Between the higher manager's steps the lower one is still changing.
    EXPECT_NE(lower.getStep(), 0u);
    EXPECT_EQ(lower.changeState(StateTyp_GeneralSong, false), StateResult_Refused);
    EXPECT_TRUE(a->isHolding());

    slow.resumeToManager(StateResult_Done);
    EXPECT_EQ(log, (Log{"a15 check 16 held", "a15 exit 16", "a16 entry 15"}));
    EXPECT_FALSE(a->isHolding()); // told to finish its critical section
    EXPECT_EQ(lower.getStep(), 0u);
    EXPECT_EQ(manager->getStep(), 0u);
    EXPECT_EQ(lower.changeState(StateTyp_GeneralSong, false), StateResult_Done);
}

TEST_F(StateMachineChangeTest, ALowerManagerFinishesAHigherChangeWhoseManagerWentAway) {
    RunningManager lower(ports.get());
    ASSERT_EQ(lower.makePublic(nullptr), 1u);
    lower.registerStateObject(StateTyp_GeneralSong, nullptr, kAll);
    lower.registerStateObject(StateTyp_GeneralPattern, nullptr, kAll);
    SlowMachine slow(ports.get(), StateTyp_Void);
    slow.registerStateObject(StateTyp_GeneralSong, nullptr, StateActSel_Check);
    auto a = makeMachine("a", {{StateTyp_GeneralSong, kAll}, {StateTyp_GeneralPattern, kAll}});
    ASSERT_EQ(a->registerToManager(StateMachine_RunningManager, "a"), 1u);
    ASSERT_EQ(lower.registerToManager(StateMachine_GeneralManager, "running"), 1u);
    ASSERT_EQ(slow.registerToManager(StateMachine_GeneralManager, "slow"), 1u);
    ASSERT_EQ(manager->changeState(StateTyp_GeneralSong, false), StateResult_Done);
    ASSERT_EQ(manager->changeState(StateTyp_GeneralPattern, false), StateResult_InProgress);
    ASSERT_TRUE(a->isHolding());

    ASSERT_EQ(manager->makeLocal(), 1u);
    EXPECT_FALSE(a->isHolding());
    EXPECT_EQ(lower.getStep(), 0u);
    EXPECT_EQ(lower.changeState(StateTyp_GeneralPattern, false), StateResult_Done);
}
