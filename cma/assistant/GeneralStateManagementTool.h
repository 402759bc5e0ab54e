#pragma once

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}
namespace StmcSrv_vst_rack_qx {
class StateMachine;
}

namespace CMA_vst_rack_qx {

// The general state of the assistant (voice, multi, demo, ...) and, optionally, the state
// machine through which changes are asked of the state-machine manager. The machine is not
// owned.
class GeneralStateManagementTool {
public:
    // Result of a change request when there is no machine to ask.
    static constexpr unsigned int NoMachine = 2;

    GeneralStateManagementTool(EvtSrv_vst_rack_qx::EventPortManager* manager,
                               StmcSrv_vst_rack_qx::StateMachine* machine,
                               unsigned int initialState);
    virtual ~GeneralStateManagementTool();
    GeneralStateManagementTool(const GeneralStateManagementTool&) = delete;
    GeneralStateManagementTool& operator=(const GeneralStateManagementTool&) = delete;

    // Asks the machine's manager for state (a reserved change); 2 without a machine. The
    // tool's own state changes only through changeState().
    unsigned int changeStateToManager(unsigned int state, bool force);
    unsigned int changeStateVoiceToManager(bool force);
    unsigned int changeStateMultiToManager(bool force);
    unsigned int changeStateDemoToManager(bool force);

    void changeState(unsigned int state) { state_ = state; }
    unsigned int current() const { return state_; }
    bool compare(unsigned int state) const { return state_ == state; }
    bool isStateVoice() const { return compare(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice); }
    bool isStateMulti() const { return compare(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti); }
    bool isStateDemo() const { return compare(StmcSrv_vst_rack_qx::StateTyp_GeneralDemo); }

private:
    StmcSrv_vst_rack_qx::StateMachine* machine_;
    unsigned int state_;
};

} // namespace CMA_vst_rack_qx
