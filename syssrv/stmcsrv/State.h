#pragma once

namespace StmcSrv_vst_rack_qx {

class StateMachine;

// One state of a StateMachine. Results are state-machine results (1 done, 22 refused, ...).
class State {
public:
    virtual ~State() = default;
    // May refuse a change of the common state to newState with StateResult_Refused.
    virtual unsigned int check(StateMachine* machine, unsigned int newState) = 0;
    virtual unsigned int exit(StateMachine* machine, unsigned int newState) = 0;
    virtual unsigned int entry(StateMachine* machine, unsigned int previousState) = 0;
    // The object that stands for state when this one is current; none lets the machine use the
    // object registered for that state.
    virtual State* getStateObject(unsigned int) { return nullptr; }
};

} // namespace StmcSrv_vst_rack_qx
