#pragma once

#include "syssrv/stmcsrv/StateMachineBase.h"

namespace StmcSrv_vst_rack_qx {

class State;

// A machine that hands each step to its current State object. The initial object is owned
// only when it is also registered in the state table.
class StateMachine : public StateMachineBase {
public:
    StateMachine(EvtSrv_vst_rack_qx::EventPortManager* manager, State* initial);

    // Opens the critical section of the current state; with Check and no force the current
    // object decides.
    unsigned int checkAndCritical(unsigned int state, bool force) override;
    unsigned int exit(unsigned int state) override;
    // Makes the object for state current (see getStateObject) and enters it.
    unsigned int entry(unsigned int state) override;
    unsigned int finishCritical() override;

    // The current object's own choice for state, else the object registered for it.
    virtual State* getStateObject(unsigned int state, State* current);

    State* getCurrentStateObject() const { return current; }

private:
    State* current;
};

} // namespace StmcSrv_vst_rack_qx
