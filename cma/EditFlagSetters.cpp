/*
 * Turns on the edit flags of the multi, a voice part or the utility settings in the additional
 * parameter model, reached through the assistant's core model. When a link in that chain is null,
 * the call does nothing.
 */
#include "cma/EditFlagSetters.h"

#include "cma/AdditionalParameterModel.h"
#include "cma/Assistant.h"
#include "cma/CoreModel.h"

namespace CMA_vst_rack_qx {
namespace {

AdditionalParameterModel* additionalOf(Assistant* assistant) {
    CoreModel* models = assistant != nullptr ? assistant->getCoreModel() : nullptr;
    return models != nullptr ? models->additional() : nullptr;
}

} // namespace

void setMultiEditFlag(Assistant* assistant) {
    if (AdditionalParameterModel* additional = additionalOf(assistant)) {
        additional->multi.param8.set(EditFlag_On, ADD::Multi_ModeEditCompare, false);
    }
}

void setVoicePartEditFlag(Assistant* assistant, unsigned int part) {
    AdditionalParameterModel* additional = additionalOf(assistant);
    // The part node is checked as well, so a part number without a node changes nothing.
    auto* node = additional != nullptr ? additional->voice.part(part) : nullptr;
    if (node != nullptr) {
        // The last argument is the force flag, left false as an already set flag need not be
        // written again.
        node->param8.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
    }
}

void setUtilityEditFlag(Assistant* assistant) {
    if (AdditionalParameterModel* additional = additionalOf(assistant)) {
        additional->utility.param8.set(EditFlag_On, ADD::Utility_ModeEdit, false);
    }
}

} // namespace CMA_vst_rack_qx
