#include "cma/send/multi/MultiCommonConvertUpdaters.h"

#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace CMA_vst_rack_qx {

void MultiCommonParam8ConvertUpdater::execUpdate(ModelSrv_vst_rack_qx::ModelPart* part,
                                                 const unsigned char& value, unsigned int index) {
    sendMessageToNormal(part, value, index);
    if (index == Knob1ValueIndex || index == Knob2ValueIndex) {
        updateToAssignableKnob(index, value);
    }
}

void MultiCommonParam8ConvertUpdater::updateToAssignableKnob(unsigned int index,
                                                             unsigned char value) {
    if (assistant->getActionStateTool()->check(ActionStatus_Execut_AsgnValFromCC) ||
        assistant->isStateVoice()) {
        return;
    }
    SystemParameterModel* system = systemModelOf(assistant);
    MultiParameterModel* multi = multiModelOf(assistant);
    AdditionalParameterModel* additional = additionalModelOf(assistant);
    if (system == nullptr || multi == nullptr || additional == nullptr) {
        return;
    }
    unsigned char control = 0;
    system->system().param8.get(control, Assign1ControlNumberIndex + (index - Knob1ValueIndex),
                                false);
    if (control == 0) {
        return;
    }
    unsigned char current = 0;
    additional->multi.param8.get(current, ADD::Multi_CurrentSelectPart, false);
    MultiParameterModel::PartNode* currentPart = multi->part(current);
    if (currentPart == nullptr) {
        return;
    }
    unsigned char channel = 0;
    currentPart->param8.get(channel, ReceiveChannelIndex, false);
    for (unsigned int p = 0; p < multi->partSum; ++p) {
        unsigned char partChannel = 0;
        multi->part(p)->param8.get(partChannel, ReceiveChannelIndex, false);
        if (partChannel == channel) {
            assistant->receiveControlChange(control, value, GroupId_UserEdit,
                                            static_cast<unsigned char>(p));
        }
    }
}

} // namespace CMA_vst_rack_qx
