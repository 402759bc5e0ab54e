/*
 * Answers a change of the selected element by repeating the selected part's solo through that
 * part's own block. The incoming block serves only to reach the additional model; the part and its
 * solo state come from stored values.
 */
#include "cma/send/additional/AdditionalVoiceParam8Updater.h"

#include "cma/send/additional/AdditionalUpdaterSupport.h"
#include "cma/send/additional/BlockResend.h"

namespace CMA_vst_rack_qx {

void AdditionalVoiceParam8Updater::update(ModelSrv_vst_rack_qx::ModelPart* block,
                                          const unsigned char&, unsigned int index) {
    if (index == ADD::Voice_CurrentSelectElement) {
        updateToCurrentSelectElement(block);
    }
}

void AdditionalVoiceParam8Updater::updateToCurrentSelectElement(
    ModelSrv_vst_rack_qx::ModelPart* block) {
    AdditionalParameterModel* additional = additionalModelOf(block);
    if (additional == nullptr) {
        return;
    }
    // Outside the multi and demo states part 0 is used, whatever part number the multi block still
    // holds.
    unsigned int part = 0;
    if (assistant_->isStateMulti() || assistant_->isStateDemo()) {
        part = storedValue(additional->multi.param8, ADD::Multi_CurrentSelectPart);
    }
    AdditionalParameterModel::VoiceNode::PartNode* node = additional->voice.part(part);
    if (node == nullptr || storedValue(node->param8, ADD::VoicePart_SoloSwitch) != 1) {
        return;
    }
    resendElement<unsigned char>(node->param8, ADD::VoicePart_SoloSwitch);
}

} // namespace CMA_vst_rack_qx
