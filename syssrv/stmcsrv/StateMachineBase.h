#pragma once

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <map>

namespace StmcSrv_vst_rack_qx {

class State;

// A port that follows the common state of a state-machine manager. Machines are never put on
// hold by other ports; a machine that opens a critical section holds all other ports until it
// is finished. Results are _StateResult codes or those of the port layer.
class StateMachineBase : public EvtSrv_vst_rack_qx::EventPort {
public:
    StateMachineBase(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int state);
    // Deletes the state objects, releases a hold and finishes the port.
    ~StateMachineBase() override;

    // Adds a state object (owned) with its selector unless the id is present; true.
    bool registerStateObject(unsigned int id, State* state, unsigned char selector);
    // Removes the entry and hands its object back to the caller (null when absent).
    State* deregisterStateObject(unsigned int id);

    // Connects to the named manager and lists this machine's states; enters the manager's
    // current state when no change is running there.
    virtual unsigned int registerToManager(const char* manager, const char* client);
    void deregisterToManager();

    // Asks the manager to change the common state (15 when not connected to a manager).
    unsigned int changeStateToManager(unsigned int state, bool force);
    // The same, stored by the manager when a change is running and run after it.
    unsigned int changeStateReservedToManager(unsigned int state, bool force);
    // Answers the action being served (refused when result is 22) and forgets it.
    unsigned int resumeToManager(_StateResult result);

    unsigned int sendActionToManager(unsigned int machine, _StateAction action, unsigned int state,
                                     bool flag);
    unsigned int sendActionToMachine(unsigned int clientIndex, unsigned int machine,
                                     _StateAction action, unsigned int state, bool flag);
    // A report pair to the debug monitor; nothing without one.
    void sendDebugAction(_StateAction report, const char* name, _StateAction action,
                         unsigned int value, bool flag);

    // Opens a critical section as the selector of the current state says: Critical holds all
    // other ports, Check asks for a check (check set).
    void suspendOther(bool& check);
    // Ends a critical section opened by suspendOther; nothing otherwise.
    void resume();

    virtual unsigned int checkAndCritical(unsigned int state, bool force) = 0;
    virtual unsigned int exit(unsigned int state) = 0;
    virtual unsigned int entry(unsigned int state) = 0;
    virtual unsigned int finishCritical() = 0;
    virtual unsigned int changeState(unsigned int state, bool force);
    virtual unsigned int changeStateReserved(unsigned int state, bool force);
    // Maps a state id of the manager to this machine's own (fromRequest: it comes from a change
    // request). The base keeps it.
    virtual unsigned int convertState(unsigned int state, bool fromRequest);
    virtual const char* getManagerName();
    virtual unsigned int receiveAction(const char* sender, unsigned int machine,
                                       _StateAction action, unsigned int state, bool flag);

    using EventPort::getServerPortName;
    const char* getServerPortName() override;
    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* data,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;
    unsigned int receiveMakeLocal(const char* server) override;

    unsigned int getCurrentState() const { return currentState; }
    unsigned int getServedMachineId() const { return servedMachine; }
    bool isHolding() const { return holding; }

protected:
    struct StateEntry {
        State* state;
        unsigned char selector;
    };
    // The selector of a state, Void when the state is not listed.
    unsigned char getSelector(unsigned int state) const;
    // Appends one action payload (machine, state, flag) to holder.
    static void writeAction(EvtSrv_vst_rack_qx::MemoryHolder& holder, unsigned int machine,
                            unsigned int state, bool flag);

    unsigned int currentState;
    unsigned int servedMachine = MachineId_Max;
    int monitorIndex = -1;
    std::map<unsigned int, StateEntry> stateTable;
    bool holding = false;
};

} // namespace StmcSrv_vst_rack_qx
