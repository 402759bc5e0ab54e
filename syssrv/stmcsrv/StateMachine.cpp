#include "syssrv/stmcsrv/StateMachine.h"

#include "syssrv/stmcsrv/State.h"

namespace StmcSrv_vst_rack_qx {

StateMachine::StateMachine(EvtSrv_vst_rack_qx::EventPortManager* manager, State* initial)
    : StateMachineBase(manager, StateTyp_Void), current(initial) {}

unsigned int StateMachine::checkAndCritical(unsigned int state, bool force) {
    bool check = false;
    suspendOther(check);
    if (check && !force)
        return current != nullptr ? current->check(this, state) : StateResult_Done;
    return StateResult_Done;
}

unsigned int StateMachine::exit(unsigned int state) {
    return current != nullptr ? current->exit(this, state) : StateResult_Done;
}

unsigned int StateMachine::entry(unsigned int state) {
    State* next = getStateObject(state, current);
    const unsigned int previous = currentState;
    current = next;
    currentState = state;
    return next != nullptr ? next->entry(this, previous) : StateResult_Done;
}

unsigned int StateMachine::finishCritical() {
    resume();
    return StateResult_Done;
}

State* StateMachine::getStateObject(unsigned int state, State* from) {
    State* found = from != nullptr ? from->getStateObject(state) : nullptr;
    if (found != nullptr)
        return found;
    auto it = stateTable.find(state);
    return it != stateTable.end() ? it->second.state : nullptr;
}

} // namespace StmcSrv_vst_rack_qx
