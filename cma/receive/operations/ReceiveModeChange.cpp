/*
 * Keeps the editor's mode in step with the instrument's by translating between mode codes and
 * editor states. One table serves both directions: parameterChange looks up a received code to
 * request a state, and request looks up the current state to report its code. The compare flag can
 * only be requested here; a change message for it is acknowledged without effect. Both calls
 * answer ReceiveResult_Handled on every path.
 */
#include "cma/receive/operations/ReceiveModeChange.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr std::uint8_t ModeLow = 0x01;
constexpr std::uint8_t CompareLow = 0x02;

// The modes as the instrument codes them, with the editor's state and the request that brings
// the editor there.
struct ModeCode {
    std::uint8_t code;
    unsigned int state;
    unsigned int (GeneralStateManagementTool::*change)(bool);
};
// A mode missing here is ignored when received and left unanswered when requested, so a new mode
// needs only a new row.
constexpr ModeCode kModeCodes[] = {
    {0, StmcSrv_vst_rack_qx::StateTyp_GeneralVoice,
     &GeneralStateManagementTool::changeStateVoiceToManager},
    {5, StmcSrv_vst_rack_qx::StateTyp_GeneralMulti,
     &GeneralStateManagementTool::changeStateMultiToManager},
    {6, StmcSrv_vst_rack_qx::StateTyp_GeneralDemo,
     &GeneralStateManagementTool::changeStateDemoToManager},
};

const ModeCode* modeOfCode(std::uint8_t code) {
    for (const ModeCode& mode : kModeCodes) {
        if (mode.code == code) {
            return &mode;
        }
    }
    return nullptr;
}

const ModeCode* modeOfState(unsigned int state) {
    for (const ModeCode& mode : kModeCodes) {
        if (mode.state == state) {
            return &mode;
        }
    }
    return nullptr;
}

// 1 while the edited voice or multi is compared with its stored form (or a store compare runs).
std::uint8_t compareFlag(ModelParams<unsigned char>* block, unsigned int editIndex,
                         unsigned int storeIndex) {
    // The edit flag decides first; the store flag is read only when no edit compare is on, and
    // counts only when it is exactly 1.
    if (elementValue(block, editIndex) == EditFlag_Compare) {
        return 1;
    }
    return elementValue(block, storeIndex) == 1 ? 1 : 0;
}

} // namespace

GeneralStateManagementTool* ReceiveModeChange::toolOf(Assistant* assistant) const {
    // A state tool set on the handler takes precedence; otherwise the assistant supplies its own.
    return stateTool != nullptr ? stateTool : assistant->getGeneralStateTool();
}

int ReceiveModeChange::parameterChange(Assistant* assistant, const std::uint8_t* address,
                                       const std::uint8_t* data) {
    if (address[1] != 0x00 || address[2] != ModeLow) {
        return ReceiveResult_Handled;
    }
    // Returns null for a code outside the table, such as 1, and the message then ends without a
    // change.
    const ModeCode* mode = modeOfCode(data[0]);
    if (mode == nullptr) {
        return ReceiveResult_Handled;
    }
    GeneralStateManagementTool* tool = toolOf(assistant);
    // With code 5, an editor already in the multi state only sends 5 back, while one in the voice
    // state calls the change function in the multi row.
    if (tool->compare(mode->state)) {
        assistant->getSendMessageTools()->sendSysExGeneralOperateModeChange(mode->code);
    } else {
        // The manager's answer is not looked at: the change, when it happens, announces itself.
        (tool->*(mode->change))(false);
    }
    return ReceiveResult_Handled;
}

int ReceiveModeChange::request(Assistant* assistant, const std::uint8_t* address) {
    if (address[1] != 0x00) {
        return ReceiveResult_Handled;
    }
    GeneralStateManagementTool* tool = toolOf(assistant);
    SendMessageTools* send = assistant->getSendMessageTools();
    if (address[2] == ModeLow) {
        // In a state without a row nothing is sent, though the request still counts as handled.
        if (const ModeCode* mode = modeOfState(tool->current())) {
            send->sendSysExModeChange(mode->code);
        }
    } else if (address[2] == CompareLow) {
        // Voice and multi keep their compare flags in different blocks, so the state picks the
        // block; in other states, the demo included, no compare answer goes out.
        if (tool->isStateVoice()) {
            send->sendSysExCompareMode(compareFlag(additionalVoicePartBlock(assistant),
                                                   ADD::VoicePart_ModeEditCompare,
                                                   ADD::VoicePart_StoreCompareFlag));
        } else if (tool->isStateMulti()) {
            send->sendSysExCompareMode(compareFlag(additionalMultiBlock(assistant),
                                                   ADD::Multi_ModeEditCompare,
                                                   ADD::Multi_StoreCompareFlag));
        }
    }
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
