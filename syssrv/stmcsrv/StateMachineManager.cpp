#include "syssrv/stmcsrv/StateMachineManager.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdlib>
#include <cstring>

using EvtSrv_vst_rack_qx::MemoryHolder;

namespace StmcSrv_vst_rack_qx {

unsigned int StateMachineManager::timeOutTime = StateMachineManager::timeOutDisable;

namespace {

// Holds the awaited list open while a step sends, so that answers delivered inside the sends
// cannot end the step early. Machine ids start at 1.
constexpr unsigned int kPlaceholderId = 0;

bool timeOutTimeRead = false;

} // namespace

StateMachineManager::StateMachineManager(EvtSrv_vst_rack_qx::EventPortManager* manager)
    : StateMachineBase(manager, StateTyp_Void) {
    if (!timeOutTimeRead) {
        timeOutTimeRead = true;
        const char* v = std::getenv("STMCSRV_TIMEOUT_TIME");
        timeOutTime =
            v != nullptr ? static_cast<unsigned int>(std::strtoul(v, nullptr, 10)) : timeOutDisable;
    }
}

void StateMachineManager::addInProgressIds(unsigned int machine) {
    awaited.push_back(machine);
}

bool StateMachineManager::removeInProgressIds(unsigned int machine) {
    for (auto it = awaited.begin(); it != awaited.end(); ++it) {
        if (*it == machine) {
            awaited.erase(it);
            return true;
        }
    }
    return false;
}

void StateMachineManager::setTimeOut() {
    if (timeOutTime != timeOutDisable)
        timeOutCounter = 0;
}

void StateMachineManager::freeTimeOut() {
    timeOutCounter = -2;
}

void StateMachineManager::setFlags(_StateControl& row, unsigned int state) const {
    row.critical = row.check = row.exit = row.entry = false;
    if (!row.registered)
        return;
    if (row.selectors.empty()) {
        row.entry = true;
        return;
    }
    auto it = row.selectors.find(state);
    if (it == row.selectors.end())
        return;
    row.critical = (it->second & StateActSel_Critical) != 0;
    row.check = (it->second & StateActSel_Check) != 0;
    row.exit = (it->second & StateActSel_Exit) != 0;
    row.entry = true;
}

template <typename Select, typename Send>
unsigned int StateMachineManager::runStep(_Step s, Select select, Send send) {
    step = s;
    awaited.push_front(kPlaceholderId);
    // The table may change inside a send (a machine that disconnects), so the recipients are
    // taken first.
    std::map<unsigned int, unsigned int> recipients;
    for (auto& [index, row] : machines) {
        if (select(index, row))
            recipients.emplace(index, row.machineId);
    }
    for (const auto& [index, machine] : recipients) {
        addInProgressIds(machine);
        // The send answers with the machine's own result when it ran at once: 16 and 23 mean
        // that its answer is still to come; other results mean that it has answered already
        // (its entry is gone) or that the action did not reach it.
        const unsigned int result = send(index, machine);
        if (result != StateResult_Done && result != StateResult_InProgress &&
            result != StateResult_StepFinished)
            removeInProgressIds(machine);
    }
    removeInProgressIds(kPlaceholderId);
    if (awaited.empty()) {
        freeTimeOut();
        return finishChangeStateStep();
    }
    setTimeOut();
    return StateResult_InProgress;
}

unsigned int StateMachineManager::checkAndCritical(unsigned int state, bool force) {
    noteHigherStep();
    higherChecked = true;
    targetState = state;
    for (auto& [index, row] : machines)
        row.criticalInChange = row.critical;
    return runStep(
        Step_Check,
        [](unsigned int, const _StateControl& row) { return row.critical || row.check; },
        [&](unsigned int index, unsigned int machine) {
            return sendActionToMachine(index, machine, StateAct_CheckAndCritical, state, force);
        });
}

unsigned int StateMachineManager::exit(unsigned int state) {
    noteHigherStep();
    targetState = state;
    std::map<unsigned int, bool> exitedOld;
    for (auto& [index, row] : machines) {
        exitedOld[index] = row.exit;
        setFlags(row, state);
    }
    return runStep(
        Step_Exit, [&](unsigned int index, const _StateControl&) { return exitedOld[index]; },
        [&](unsigned int index, unsigned int machine) {
            return sendActionToMachine(index, machine, StateAct_Exit, state, false);
        });
}

unsigned int StateMachineManager::entry(unsigned int state) {
    noteHigherStep();
    targetState = state;
    currentState = state;
    // A higher manager may send the entry without the exit step that would have computed the
    // flags for the new state.
    for (auto& [index, row] : machines)
        setFlags(row, state);
    return runStep(
        Step_Entry, [](unsigned int, const _StateControl& row) { return row.entry; },
        [&](unsigned int index, unsigned int machine) {
            return sendActionToMachine(index, machine, StateAct_Entry, state, false);
        });
}

unsigned int StateMachineManager::finishCritical() {
    noteHigherStep();
    return runStep(
        Step_Finish, [](unsigned int, const _StateControl& row) { return row.criticalInChange; },
        [&](unsigned int index, unsigned int machine) {
            return sendActionToMachine(index, machine, StateAct_FinishCritical, 0, false);
        });
}

unsigned int StateMachineManager::doFinishChangeState() {
    step = Step_Idle;
    localChange = false;
    refused = false;
    for (auto& [index, row] : machines)
        row.criticalInChange = false;
    return doReservedChangeState();
}

unsigned int StateMachineManager::doReservedChangeState() {
    if (reservedState == StateTyp_Void)
        return StateResult_Done;
    const unsigned int state = reservedState;
    const bool force = reservedForce;
    reservedState = StateTyp_Void;
    reservedForce = false;
    return changeStateReserved(state, force);
}

void StateMachineManager::noteHigherStep() {
    if (localChange || step != Step_Idle)
        return;
    higherOldState = currentState;
    higherChecked = false;
}

bool StateMachineManager::higherSendsFinish() const {
    // The higher manager finishes the critical sections of the machines it checked with a
    // critical selector for the old state. Which other steps it sends depends on the answers of
    // its other machines (a refusal skips exit and entry), so only the finish can be counted on.
    return higherChecked && (getSelector(higherOldState) & StateActSel_Critical) != 0;
}

unsigned int StateMachineManager::finishChangeStateStep() {
    if (!localChange) {
        // A step of a higher manager's change: answer it. When the higher manager will send the
        // finish, the change stays open until then, so that a change of this manager's own is
        // refused meanwhile and the critical sections opened in the check are finished. Without
        // a finish to come, no later step is certain, and waiting would hold this manager busy.
        const bool wasRefused = refused;
        refused = false;
        const bool open = step != Step_Finish && higherSendsFinish();
        resumeToManager(wasRefused ? StateResult_Refused : StateResult_Done);
        if (!open) {
            step = Step_Idle;
            for (auto& [index, row] : machines)
                row.criticalInChange = false;
            doReservedChangeState();
        }
        return StateResult_StepFinished;
    }
    if (refused) {
        refused = false;
        // A refusal of the finish step itself must not run that step again.
        if (step == Step_Finish)
            return doFinishChangeState();
        return finishCritical();
    }
    switch (step) {
    case Step_Check:
        return exit(targetState);
    case Step_Exit:
        return entry(targetState);
    case Step_Entry:
        return finishCritical();
    case Step_Finish:
        return doFinishChangeState();
    default:
        return StateResult_Done;
    }
}

unsigned int StateMachineManager::changeState(unsigned int state, bool force) {
    if (step != Step_Idle)
        return StateResult_Refused;
    localChange = true;
    refused = false;
    return checkAndCritical(state, force);
}

unsigned int StateMachineManager::changeStateReserved(unsigned int state, bool force) {
    if (state == StateTyp_Void) {
        reservedState = StateTyp_Void;
        reservedForce = false;
        return StateResult_Done;
    }
    const unsigned int result = changeState(state, force);
    if (result != StateResult_Refused)
        return result;
    reservedState = state;
    reservedForce = force;
    return StateResult_Refused;
}

unsigned int StateMachineManager::receiveAction(const char* sender, unsigned int machine,
                                                _StateAction action, unsigned int state,
                                                bool flag) {
    sendDebugAction(StateAct_DebugReceive, sender, action, state, flag);
    if (action == StateAct_Resume) {
        if (!removeInProgressIds(machine))
            return StateResult_Done; // an answer nobody waits for
        if (flag)
            refused = true;
        if (awaited.empty()) {
            freeTimeOut();
            finishChangeStateStep();
        }
        return StateResult_Done;
    }
    if (action == StateAct_Abort) {
        awaited.clear();
        freeTimeOut();
        finishChangeStateStep();
        return StateResult_Done;
    }
    return StateMachineBase::receiveAction(sender, machine, action, state, flag);
}

unsigned int StateMachineManager::receiveMain(const char* sender, unsigned int type,
                                              MemoryHolder* data, MemoryHolder* reply) {
    if (type != StateAct_Register)
        return StateMachineBase::receiveMain(sender, type, data, reply);
    if (reply != nullptr) {
        reply->writeU32(currentState);
        reply->writeU32(step);
    }
    auto row = machines.find(getClientPortIndex(sender));
    if (row == machines.end())
        return StateResult_UnknownMachine;
    _StateControl& control = row->second;
    control.registered = true;
    control.selectors.clear();
    unsigned int count = 0;
    if (data != nullptr && data->readU32(count)) {
        for (unsigned int i = 0; i < count; ++i) {
            unsigned int id = 0;
            std::uint8_t selector = 0;
            if (!data->readU32(id) || !data->readU8(selector))
                break; // the list is cut short: keep what arrived
            control.selectors[id] = selector;
        }
    }
    const bool changing = step == Step_Check || step == Step_Exit;
    setFlags(control, changing ? targetState : currentState);
    return StateResult_Done;
}

unsigned int StateMachineManager::receiveConnection(const char* client, MemoryHolder* data) {
    StateMachineBase::receiveConnection(client, data);
    // A new client is the last of its name (names may repeat, as a second monitor's does).
    unsigned int index = getClientPortsSum();
    for (unsigned int i = 0; i < getClientPortsSum(); ++i) {
        if (client != nullptr && std::strcmp(getClientPortName(i), client) == 0)
            index = i;
    }
    // Clients after the new one move up by one index.
    std::map<unsigned int, _StateControl> moved;
    for (auto& [i, row] : machines)
        moved.emplace(i >= index ? i + 1 : i, std::move(row));
    machines = std::move(moved);
    _StateControl control;
    control.machineId = nextMachineId++;
    machines.emplace(index, std::move(control));
    if (monitorIndex >= 0 && static_cast<unsigned int>(monitorIndex) >= index)
        ++monitorIndex;
    const bool monitorName = client != nullptr && std::strcmp(client, DebugMachineName) == 0;
    if (monitorName && monitorIndex < 0) {
        monitorIndex = static_cast<int>(index);
        sendFullReport();
    } else if (!monitorName) {
        // A further monitor is an ordinary machine that is not announced.
        sendDebugAction(StateAct_DebugConnected, client, StateAct_Void, 0, false);
    }
    return 1;
}

unsigned int StateMachineManager::receiveDisconnection(const char* client) {
    const unsigned int index = getClientPortIndex(client);
    auto row = machines.find(index);
    if (row != machines.end()) {
        const unsigned int machine = row->second.machineId;
        machines.erase(row);
        if (removeInProgressIds(machine) && awaited.empty()) {
            freeTimeOut();
            finishChangeStateStep();
        }
    }
    if (monitorIndex >= 0 && static_cast<unsigned int>(monitorIndex) == index) {
        monitorIndex = -1;
    } else {
        sendDebugAction(StateAct_DebugDisconnected, client, StateAct_Void, 0, false);
        if (monitorIndex >= 0 && static_cast<unsigned int>(monitorIndex) > index)
            --monitorIndex;
    }
    std::map<unsigned int, _StateControl> moved;
    for (auto& [i, r] : machines)
        moved.emplace(i > index ? i - 1 : i, std::move(r));
    machines = std::move(moved);
    return StateMachineBase::receiveDisconnection(client);
}

unsigned int StateMachineManager::receiveMakeLocal(const char* server) {
    const unsigned int result = StateMachineBase::receiveMakeLocal(server);
    // A higher manager that goes away within its change sends no finish: the critical sections
    // opened in its check are finished here, and this manager is free again.
    if (!localChange && step != Step_Idle && step != Step_Finish)
        finishCritical();
    return result;
}

const char* StateMachineManager::clientNameOf(unsigned int machine) {
    for (const auto& [index, row] : machines) {
        if (row.machineId == machine)
            return getClientPortName(index);
    }
    return "";
}

void StateMachineManager::sendFullReport() {
    for (unsigned int i = 0; i < getServerPortsSum(); ++i)
        sendDebugAction(StateAct_DebugManager, getServerPortName(i), StateAct_Void, 0, false);
    for (unsigned int i = 0; i < getClientPortsSum(); ++i)
        sendDebugAction(StateAct_DebugConnected, getClientPortName(i), StateAct_Void, 0, false);
    sendDebugAction(StateAct_DebugStep, "", static_cast<_StateAction>(step), 0, false);
    for (unsigned int machine : awaited)
        sendDebugAction(StateAct_DebugInProgress, clientNameOf(machine), StateAct_Void, 0, false);
}

void StateMachineManager::flush(int elapsed) {
    if (timeOutCounter >= 0 && timeOutTime != timeOutDisable) {
        timeOutCounter += elapsed;
        if (timeOutCounter > static_cast<std::int64_t>(timeOutTime)) {
            freeTimeOut();
            receiveAction("TimeOut", servedMachine, StateAct_Abort, 0, false);
        }
    }
    StateMachineBase::flush(elapsed);
}

} // namespace StmcSrv_vst_rack_qx
