/*
 * Holds what physical controllers share regardless of their template arguments: the receive gate
 * and the sending of a controller code. Sending does not check the gate itself, so callers must do
 * that first.
 */
#include "cma/assistant/controllers/PhysycalController.h"

#include "cma/assistant/Assistant.h"
#include "cma/send/SendMessageBridge.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned char ControlChangeStatus = 0xB0;

} // namespace

bool PhysycalControllerSupport::passesGate(unsigned char part, unsigned int state) const {
    if (part >= PartSum) {
        return false;
    }
    return state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice ||
           (controlChangeSwitches_[part] != 0 && controllerSwitches_[part] != 0);
}

unsigned int PhysycalControllerSupport::sendControllerCode(unsigned char code, unsigned char value,
                                                           unsigned char part) {
    // The mask keeps the part number out of the status bits: part 2 gives 0xB2.
    command_[0] = static_cast<unsigned char>(ControlChangeStatus | (part & 0x0F));
    command_[1] = code;
    command_[2] = value;
    // Without a bridge nothing is sent, yet the answer is still 1.
    if (bridge_ != nullptr) {
        bridge_->sendTgCommand(Assistant::tgiMidiCommandOfPhyController(), command_);
    }
    return 1;
}

} // namespace CMA_vst_rack_qx
