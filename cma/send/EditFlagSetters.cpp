/*
 * Raises the edit marks of the multi, a voice part or the system settings in the additional model.
 * Each call looks that model up afresh through the assistant, so no pointer is held between calls.
 */
#include "cma/send/EditFlagSetters.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/ModelSetAccess.h"
#include "cma/model/additional/AdditionalParameterModel.h"

namespace CMA_vst_rack_qx {

void setMultiEditFlag(Assistant* assistant) {
    if (AdditionalParameterModel* additional = additionalModelOf(assistant)) {
        additional->multi.param8.set(EditFlag_On, ADD::Multi_ModeEditCompare, false);
    }
}

void setVoicePartEditFlag(Assistant* assistant, unsigned int part) {
    AdditionalParameterModel* additional = additionalModelOf(assistant);
    // The part lookup waits until the model is known to exist; a null node then stands for a part
    // number out of range.
    auto* node = additional != nullptr ? additional->voice.part(part) : nullptr;
    if (node != nullptr) {
        node->param8.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
    }
}

void setUtilityEditFlag(Assistant* assistant) {
    if (AdditionalParameterModel* additional = additionalModelOf(assistant)) {
        additional->utility.param8.set(EditFlag_On, ADD::Utility_ModeEdit, false);
    }
}

} // namespace CMA_vst_rack_qx
