#include "cma/assistant/GeneralStateManagementTool.h"

#include "syssrv/stmcsrv/StateMachine.h"

namespace CMA_vst_rack_qx {

GeneralStateManagementTool::GeneralStateManagementTool(
    EvtSrv_vst_rack_qx::EventPortManager* /*manager*/, StmcSrv_vst_rack_qx::StateMachine* machine,
    unsigned int initialState)
    : machine_(machine), state_(initialState) {}

GeneralStateManagementTool::~GeneralStateManagementTool() = default;

unsigned int GeneralStateManagementTool::changeStateToManager(unsigned int state, bool force) {
    if (machine_ == nullptr)
        return NoMachine;
    return machine_->changeStateReservedToManager(state, force);
}

unsigned int GeneralStateManagementTool::changeStateVoiceToManager(bool force) {
    return changeStateToManager(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice, force);
}

unsigned int GeneralStateManagementTool::changeStateMultiToManager(bool force) {
    return changeStateToManager(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti, force);
}

unsigned int GeneralStateManagementTool::changeStateDemoToManager(bool force) {
    return changeStateToManager(StmcSrv_vst_rack_qx::StateTyp_GeneralDemo, force);
}

} // namespace CMA_vst_rack_qx
