#pragma once

#include "syssrv/stmcsrv/StateMachineBase.h"

#include <cstdint>
#include <list>
#include <map>

namespace StmcSrv_vst_rack_qx {

// What a manager knows of one machine.
struct _StateControl {
    unsigned int machineId = MachineId_Max;
    // The machine listed its states (action 1); only such machines take part in changes.
    bool registered = false;
    bool critical = false;
    bool check = false;
    bool entry = false;
    bool exit = false;
    bool criticalInChange = false;
    std::map<unsigned int, unsigned char> selectors;
};

// Owns the common state of a group of machines and changes it in steps across them: check
// (with critical sections), exit, entry, finish. Machines answer each step; the step ends when
// all have answered or, with STMCSRV_TIMEOUT_TIME set, when the time passed to flush runs out.
// A manager registered with a higher manager passes that manager's steps down.
class StateMachineManager : public StateMachineBase {
public:
    static constexpr unsigned int timeOutVoid = 0xFFFFFFFFu;
    static constexpr unsigned int timeOutStop = 0xFFFFFFFEu;
    static constexpr unsigned int timeOutDisable = 0xFFFFFFFDu;
    // The time-out limit, read once from STMCSRV_TIMEOUT_TIME by the first manager.
    static unsigned int timeOutTime;

    enum _Step : unsigned int {
        Step_Idle = 0,
        Step_Check = 2,
        Step_Entry = 3,
        Step_Exit = 4,
        Step_Finish = 5,
    };

    explicit StateMachineManager(EvtSrv_vst_rack_qx::EventPortManager* manager);

    // 22 while a change runs; otherwise runs the steps: 1 when all machines answered inside
    // the call, 16 while answers are awaited.
    unsigned int changeState(unsigned int state, bool force) override;
    // State 0 clears a stored reservation; a change refused as busy is stored and run after the
    // running one (22).
    unsigned int changeStateReserved(unsigned int state, bool force) override;

    // The four steps, sent to the machines concerned.
    unsigned int checkAndCritical(unsigned int state, bool force) override;
    unsigned int exit(unsigned int state) override;
    unsigned int entry(unsigned int state) override;
    unsigned int finishCritical() override;

    // Moves the running change to its next step once a step is answered.
    virtual unsigned int finishChangeStateStep();

    unsigned int receiveAction(const char* sender, unsigned int machine, _StateAction action,
                               unsigned int state, bool flag) override;
    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* data,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;
    unsigned int receiveConnection(const char* client,
                                   EvtSrv_vst_rack_qx::MemoryHolder* data) override;
    unsigned int receiveDisconnection(const char* client) override;
    // The higher manager went local: a change of its that is open here is finished.
    unsigned int receiveMakeLocal(const char* server) override;
    // Advances the time-out counter by elapsed and aborts the step once it runs out.
    void flush(int elapsed) override;

    void addInProgressIds(unsigned int machine);
    bool removeInProgressIds(unsigned int machine);
    void setTimeOut();
    void freeTimeOut();
    unsigned int doFinishChangeState();
    unsigned int doReservedChangeState();

    unsigned int getStep() const { return step; }
    unsigned int getTargetState() const { return targetState; }
    std::size_t getInProgressSum() const { return awaited.size(); }

private:
    template <typename Select, typename Send>
    unsigned int runStep(_Step s, Select select, Send send);
    void setFlags(_StateControl& row, unsigned int state) const;
    void sendFullReport();
    const char* clientNameOf(unsigned int machine);
    // Remembers where a higher manager's change began when its first step arrives here.
    void noteHigherStep();
    // Whether the higher manager's running change will end here with the finish step.
    bool higherSendsFinish() const;

    bool localChange = false;
    bool refused = false;
    unsigned int targetState = StateTyp_Void;
    unsigned int step = Step_Idle;
    unsigned int reservedState = StateTyp_Void;
    bool reservedForce = false;
    unsigned int nextMachineId = 1;
    std::list<unsigned int> awaited;
    std::map<unsigned int, _StateControl> machines;
    std::int64_t timeOutCounter = -2;
    // The state this manager was in when the higher manager's running change reached it, and
    // whether that change sent it the check.
    unsigned int higherOldState = StateTyp_Void;
    bool higherChecked = false;
};

} // namespace StmcSrv_vst_rack_qx
