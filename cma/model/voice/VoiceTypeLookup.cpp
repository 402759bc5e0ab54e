#include "cma/model/voice/VoiceTypeLookup.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

VoiceParameterModel* voiceModelOf(ModelSrv_vst_rack_qx::ModelPart* part) {
    return part != nullptr ? dynamic_cast<VoiceParameterModel*>(part->getRoot()) : nullptr;
}

unsigned char voiceTypeOf(VoiceParameterModel* voice) {
    if (voice == nullptr) {
        return VoiceType_Unknown;
    }
    unsigned char type = VoiceType_Unknown;
    if (voice->common.type.get(type, false) != 1) {
        return VoiceType_Unknown;
    }
    return type;
}

unsigned char voiceTypeOfPart(ModelSrv_vst_rack_qx::ModelPart* part) {
    return voiceTypeOf(voiceModelOf(part));
}

unsigned char voiceTypeOfVoicePart(Assistant* assistant, ModelSrv_vst_rack_qx::ModelPart* block) {
    VoiceParameterModel* voice = voiceModelOf(block);
    return voice != nullptr ? voiceTypeOfMultiPart(assistant, voice->getPartIndex())
                            : VoiceType_Unknown;
}

unsigned char voiceTypeOfMultiPart(Assistant* assistant, unsigned int part) {
    CoreModel* models = assistant != nullptr ? assistant->getCoreModel() : nullptr;
    return models != nullptr ? voiceTypeOf(models->voice(part)) : VoiceType_Unknown;
}

} // namespace CMA_vst_rack_qx
