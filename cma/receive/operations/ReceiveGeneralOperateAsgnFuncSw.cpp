/*
 * Takes the two assignable switches of a part from one received bit field. parameterChange checks
 * the message and the part, then runs applySwitch once per switch, which stores the value in the
 * part's block before it plays the controller. A request goes the other way and resends the stored
 * element for the parts the current state has. The origin tool belongs to the assistant, so each
 * setup needs its returns before the handler leaves.
 */
#include "cma/receive/operations/ReceiveGeneralOperateAsgnFuncSw.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

namespace CMA_vst_rack_qx {

namespace {

// Each switch: its bit in the received field, its element and the controller it plays.
struct AssignSwitch {
    std::uint8_t bit;
    unsigned int element;
    std::uint8_t controller;
};
constexpr AssignSwitch kSwitch1 = {0x01, ADD::AsgnSw_Switch1, 13};
constexpr AssignSwitch kSwitch2 = {0x02, ADD::AsgnSw_Switch2, 14};

void applySwitch(Assistant* assistant, ModelParams<unsigned char>* block, std::uint8_t part,
                 std::uint8_t field, const AssignSwitch& sw) {
    // Field 0x02 for part 3 turns switch 1 off and switch 2 on: 0 is stored and B3 0D 00 played,
    // then 1 is stored and B3 0E 7F played.
    const bool on = (field & sw.bit) != 0;
    setElement(block, on ? 1 : 0, sw.element, true);
    const unsigned char message[3] = {static_cast<unsigned char>(0xB0 | (part & 0x0F)),
                                      sw.controller, static_cast<unsigned char>(on ? 127 : 0)};
    assistant->getSendMessageTools()->sendTgCommand(Assistant::tgiMidiCommandOfPhyController(),
                                                    message);
}

} // namespace

int ReceiveGeneralOperateAsgnFuncSw::parameterChange(Assistant* assistant,
                                                     const std::uint8_t* /*address*/,
                                                     const std::uint8_t* data) {
    // The length is tested first, so data[1] is not read as a part when the message is too short.
    if (!hasDataBytes(data, 2) || data[1] >= AdditionalParameterModel::PartSum) {
        return ReceiveResult_RefusedContent;
    }
    const std::uint8_t part = data[1];
    if (assistant->isStateVoice() && part != 0) {
        return ReceiveResult_Handled;
    }
    ModelParams<unsigned char>* block = additionalAssignSwitchBlock(assistant, part);
    GroupIdManagementTool* origins = assistant->getGroupIdTool();
    origins->setup(GroupId_FromInstrument);
    // Only switch 1 is applied under the instrument's origin; switch 2 follows after returns has
    // ended it.
    applySwitch(assistant, block, part, data[0], kSwitch1);
    origins->returns();
    applySwitch(assistant, block, part, data[0], kSwitch2);
    return ReceiveResult_Handled;
}

int ReceiveGeneralOperateAsgnFuncSw::request(Assistant* assistant,
                                             const std::uint8_t* /*address*/) {
    unsigned int parts = 0;
    if (assistant->isStateVoice()) {
        parts = 1;
    } else if (assistant->isStateMulti()) {
        parts = AdditionalParameterModel::PartSum;
    } else {
        return ReceiveResult_RefusedState;
    }
    for (unsigned int part = 0; part < parts; ++part) {
        resendElement(additionalAssignSwitchBlock(assistant, part), ADD::AsgnSw_Switch1);
    }
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
