/*
 * Plays the assignable knobs and function switches, which send their controller code when the gate
 * passes and also write a model value. The knob writes only behind the gate and only for changes
 * from the panel, while the switch writes before the gate is asked.
 */
#include "cma/assistant/controllers/PhysycalControllers.h"

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

namespace {

// The owner of the instrument's own panel: its knob moves are mirrored in the model.
constexpr unsigned int PanelOwner = 0;

unsigned char switchOf(unsigned char value) {
    return value > 63 ? 1 : 0;
}

} // namespace

template <unsigned int NumberParam, unsigned int ReceiveParam, unsigned char Code,
          unsigned int VoiceKnob, unsigned int MultiKnob>
unsigned int AssignControl<NumberParam, ReceiveParam, Code, VoiceKnob, MultiKnob>::sendTgMidi(
    unsigned char value, unsigned int groupId, unsigned char part, unsigned int state) {
    // The status must be on before the knob's value is written and off only afterwards. The
    // function therefore has a single exit, which clears it even when the gate refuses.
    if (actions_ != nullptr) {
        actions_->on(ActionStatus_Execut_AsgnValFromCC);
    }
    unsigned int result = ReceiveResult_NoHandler;
    if (this->passesGate(part, state)) {
        result = this->sendControllerCode(Code, value, part);
        if (Assistant::ownerIdFromGroupId(groupId) == PanelOwner) {
            // In the voice state only part 0 moves the voice's knob; a change for a higher part
            // goes to the multi's knob.
            if (state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice && part == 0) {
                if (firstVoice_ != nullptr) {
                    firstVoice_->common.param8.set(value, VoiceKnob, true);
                }
            } else if (this->multi_ != nullptr) {
                this->multi_->common.param8.set(value, MultiKnob, true);
            }
        }
    }
    if (actions_ != nullptr) {
        actions_->off(ActionStatus_Execut_AsgnValFromCC);
    }
    return result;
}

template <unsigned int NumberParam, unsigned int ReceiveParam, unsigned char Code,
          unsigned int SwitchIndex>
unsigned int AssignableSwitch<NumberParam, ReceiveParam, Code, SwitchIndex>::sendTgMidi(
    unsigned char value, unsigned int, unsigned char part, unsigned int state) {
    // Stands ahead of the gate so that the switch in the model follows the change even when
    // nothing is sent.
    if (additional_ != nullptr) {
        if (AdditionalParameterModel::AsgnSwNode::PartNode* node = additional_->asgnSw.part(part)) {
            node->param8.set(switchOf(value), SwitchIndex, true);
        }
    }
    if (!this->passesGate(part, state)) {
        return ReceiveResult_NoHandler;
    }
    return this->sendControllerCode(Code, value, part);
}

// The template bodies are visible only here, so each argument list used by the header's aliases
// needs its own line, or its users do not link.
template class AssignControl<35, 38, 8, 17, 26>;
template class AssignControl<36, 39, 9, 18, 27>;
template class AssignableSwitch<40, 40, 13, 0>;
template class AssignableSwitch<41, 41, 14, 1>;

} // namespace CMA_vst_rack_qx
