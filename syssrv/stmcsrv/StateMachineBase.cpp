#include "syssrv/stmcsrv/StateMachineBase.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/stmcsrv/State.h"

#include <cstring>

using EvtSrv_vst_rack_qx::MemoryHolder;

namespace StmcSrv_vst_rack_qx {

namespace {
constexpr unsigned int kHolderSize = 996;
}

StateMachineBase::StateMachineBase(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                   unsigned int state)
    : EventPort(manager), currentState(state) {
    setSuspendable(false);
}

StateMachineBase::~StateMachineBase() {
    for (auto& [id, entry] : stateTable)
        delete entry.state;
    stateTable.clear();
    resume();
    finish();
}

bool StateMachineBase::registerStateObject(unsigned int id, State* state, unsigned char selector) {
    stateTable.try_emplace(id, StateEntry{state, selector});
    return true;
}

State* StateMachineBase::deregisterStateObject(unsigned int id) {
    auto it = stateTable.find(id);
    if (it == stateTable.end())
        return nullptr;
    State* state = it->second.state;
    stateTable.erase(it);
    return state;
}

unsigned char StateMachineBase::getSelector(unsigned int state) const {
    auto it = stateTable.find(state);
    return it == stateTable.end() ? StateActSel_Void : it->second.selector;
}

void StateMachineBase::writeAction(MemoryHolder& holder, unsigned int machine, unsigned int state,
                                   bool flag) {
    holder.writeU32(machine);
    holder.writeU32(state);
    holder.writeU8(flag ? 1 : 0);
}

unsigned int StateMachineBase::registerToManager(const char* manager, const char* client) {
    unsigned int result = connect(manager, client, nullptr);
    if (result != 1)
        return result;
    MemoryHolder request(kHolderSize);
    request.writeU32(static_cast<unsigned int>(stateTable.size()));
    for (const auto& [id, entry] : stateTable) {
        request.writeU32(id);
        request.writeU8(entry.selector);
    }
    MemoryHolder reply(kHolderSize);
    const unsigned int index = getServerPortIndex(manager);
    result = sendServerPort(index, StateAct_Register, &request, &reply, 0);
    if (result != EvtSrv_vst_rack_qx::EvtResult_Success)
        return result;
    unsigned int state = 0;
    unsigned int step = 0;
    if (!reply.readU32(state) || !reply.readU32(step))
        return result;
    // A change that is running on the manager reaches this machine through its own steps.
    if (step != 0 && step != 3 && step != 5)
        return result;
    if (stateTable.empty()) {
        entry(convertState(state, false));
        return result;
    }
    const unsigned char selector = getSelector(state);
    if (stateTable.find(state) == stateTable.end())
        return result;
    const bool critical = (selector & StateActSel_Critical) != 0;
    if ((selector & (StateActSel_Critical | StateActSel_Check)) != 0) {
        if (checkAndCritical(convertState(state, false), false) == StateResult_Refused) {
            if (critical)
                finishCritical();
            return result;
        }
    }
    entry(convertState(state, false));
    if (critical)
        finishCritical();
    return result;
}

void StateMachineBase::deregisterToManager() {
    resume();
    disconnect(nullptr);
}

unsigned int StateMachineBase::sendActionToManager(unsigned int machine, _StateAction action,
                                                   unsigned int state, bool flag) {
    MemoryHolder data(kHolderSize);
    writeAction(data, machine, state, flag);
    return sendServerPort(action, &data, nullptr, 0);
}

unsigned int StateMachineBase::sendActionToMachine(unsigned int clientIndex, unsigned int machine,
                                                   _StateAction action, unsigned int state,
                                                   bool flag) {
    MemoryHolder data(kHolderSize);
    writeAction(data, machine, state, flag);
    return sendClientPort(clientIndex, action, &data, nullptr, 0);
}

unsigned int StateMachineBase::changeStateToManager(unsigned int state, bool force) {
    return sendActionToManager(servedMachine, StateAct_ChangeState, state, force);
}

unsigned int StateMachineBase::changeStateReservedToManager(unsigned int state, bool force) {
    return sendActionToManager(servedMachine, StateAct_ChangeStateReserved, state, force);
}

unsigned int StateMachineBase::resumeToManager(_StateResult result) {
    const unsigned int machine = servedMachine;
    servedMachine = MachineId_Max;
    return sendActionToManager(machine, StateAct_Resume, 0, result == StateResult_Refused);
}

void StateMachineBase::sendDebugAction(_StateAction report, const char* name, _StateAction action,
                                       unsigned int value, bool flag) {
    if (monitorIndex < 0)
        return;
    if (name == nullptr)
        name = "";
    const auto length = static_cast<unsigned int>(std::strlen(name));
    MemoryHolder nameData(kHolderSize);
    nameData.writeU32(length);
    nameData.writeBytes(name, length);
    sendClientPort(static_cast<unsigned int>(monitorIndex), StateAct_DebugName, &nameData, nullptr,
                   0);
    MemoryHolder reportData(kHolderSize);
    writeAction(reportData, action, value, flag);
    sendClientPort(static_cast<unsigned int>(monitorIndex), report, &reportData, nullptr, 0);
}

void StateMachineBase::suspendOther(bool& check) {
    check = false;
    const unsigned char selector = getSelector(currentState);
    if ((selector & StateActSel_Critical) != 0)
        holding = true;
    if ((selector & StateActSel_Check) != 0)
        check = true;
    if (holding)
        EventPort::suspendOther();
}

void StateMachineBase::resume() {
    if (!holding)
        return;
    holding = false;
    EventPort::resume();
}

unsigned int StateMachineBase::changeState(unsigned int, bool) {
    return StateResult_NotOffered;
}

unsigned int StateMachineBase::changeStateReserved(unsigned int, bool) {
    return StateResult_NotOffered;
}

unsigned int StateMachineBase::convertState(unsigned int state, bool) {
    return state;
}

const char* StateMachineBase::getManagerName() {
    return "";
}

const char* StateMachineBase::getServerPortName() {
    return getManagerName();
}

unsigned int StateMachineBase::receiveAction(const char* sender, unsigned int machine,
                                             _StateAction action, unsigned int state, bool flag) {
    unsigned int result = StateResult_NotOffered;
    switch (action) {
    case StateAct_ChangeState:
    case StateAct_ChangeStateReserved:
        // A change request does not replace the action this machine is serving.
        result = action == StateAct_ChangeState
                     ? changeState(convertState(state, true), flag)
                     : changeStateReserved(convertState(state, true), flag);
        if (result == StateResult_Refused)
            sendDebugAction(StateAct_DebugRefused, sender, action, state, flag);
        return result;
    case StateAct_CheckAndCritical:
        servedMachine = machine;
        result = checkAndCritical(convertState(state, false), flag);
        break;
    case StateAct_Entry:
        servedMachine = machine;
        result = entry(convertState(state, false));
        break;
    case StateAct_Exit:
        servedMachine = machine;
        result = exit(convertState(state, false));
        break;
    case StateAct_FinishCritical:
        servedMachine = machine;
        result = finishCritical();
        break;
    default:
        servedMachine = machine;
        break;
    }
    if (result != StateResult_InProgress && result != StateResult_StepFinished)
        resumeToManager(static_cast<_StateResult>(result));
    return result;
}

unsigned int StateMachineBase::receiveMain(const char* sender, unsigned int type,
                                           MemoryHolder* data, MemoryHolder*) {
    unsigned int machine = 0;
    unsigned int state = 0;
    std::uint8_t flag = 0;
    if (data == nullptr || !data->readU32(machine) || !data->readU32(state) || !data->readU8(flag))
        return StateResult_NotOffered;
    return receiveAction(sender, machine, static_cast<_StateAction>(type), state, flag != 0);
}

unsigned int StateMachineBase::receiveMakeLocal(const char* server) {
    servedMachine = MachineId_Max;
    resume();
    return EventPort::receiveMakeLocal(server);
}

} // namespace StmcSrv_vst_rack_qx
