#include "cma/receive/operations/ReceiveOperationTools.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace CMA_vst_rack_qx {

namespace {

template <typename Node> ModelParams<unsigned char>* param8Of(Node* node) {
    return node != nullptr ? &node->param8 : nullptr;
}

} // namespace

ModelParams<unsigned char>* additionalMultiBlock(Assistant* assistant) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? &model->multi.param8 : nullptr;
}

ModelParams<unsigned char>* additionalMultiPartBlock(Assistant* assistant, unsigned int part) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? param8Of(model->multi.part(part)) : nullptr;
}

ModelParams<unsigned char>* additionalVoicePartBlock(Assistant* assistant) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? param8Of(model->voice.part(0)) : nullptr;
}

ModelParams<unsigned char>* additionalUtilityBlock(Assistant* assistant) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? &model->utility.param8 : nullptr;
}

ModelParams<unsigned char>* additionalAuditionBlock(Assistant* assistant) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? &model->audition.param8 : nullptr;
}

ModelParams<unsigned char>* additionalEffectSwitchBlock(Assistant* assistant) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? &model->efSwitch.param8 : nullptr;
}

ModelParams<unsigned char>* additionalTempoBlock(Assistant* assistant) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? &model->tempo.param8 : nullptr;
}

ModelParams<unsigned char>* additionalAssignSwitchBlock(Assistant* assistant, unsigned int part) {
    AdditionalParameterModel* model = additionalModelOf(assistant);
    return model != nullptr ? param8Of(model->asgnSw.part(part)) : nullptr;
}

ModelParams<unsigned char>* systemSettingsBlock(Assistant* assistant) {
    SystemParameterModel* model = systemModelOf(assistant);
    return model != nullptr ? &model->system().param8 : nullptr;
}

bool hasDataBytes(const std::uint8_t* data, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i) {
        if ((data[i] & 0x80) != 0) {
            return false;
        }
    }
    return true;
}

unsigned char elementValue(ModelParams<unsigned char>* block, unsigned int element,
                           unsigned char fallback) {
    unsigned char value = fallback;
    if (block == nullptr || element >= block->getElementSum() ||
        block->get(value, element, false) != 1) {
        return fallback;
    }
    return value;
}

void setElement(ModelParams<unsigned char>* block, unsigned char value, unsigned int element,
                bool force) {
    if (block != nullptr && element < block->getElementSum()) {
        block->set(value, element, force);
    }
}

void resendElement(ModelParams<unsigned char>* block, unsigned int element) {
    if (block == nullptr || element >= block->getElementSum()) {
        return;
    }
    block->setCurrentIndex(element);
    ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>* first = block->firstUpdater();
    if (first == nullptr) {
        return;
    }
    unsigned char value = 0;
    if (block->get(value, element, false) == 1) {
        first->update(block, value, element);
    }
}

} // namespace CMA_vst_rack_qx
