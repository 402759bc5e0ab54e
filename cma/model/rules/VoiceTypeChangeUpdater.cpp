#include "cma/model/rules/VoiceTypeChangeUpdater.h"

#include "cma/model/voice/VoiceBlockLocation.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int NumberOfElementIndex = 22;
}

VoiceTypeChangeUpdater::VoiceTypeChangeUpdater(VoiceParameterModelMap& voices) {
    for (const auto& [part, voice] : voices)
        subscribe(*voice);
}

void VoiceTypeChangeUpdater::subscribe(VoiceParameterModel& voice) {
    watch(voice.common.type);
}

void VoiceTypeChangeUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block,
                                  const unsigned char& /*value*/, unsigned int /*index*/) {
    VoiceParameterModel* voice = voiceModelOf(block);
    if (voice == nullptr)
        return;
    // The common block's spec already answers for the type just stored.
    ModelParams<unsigned char>& common = voice->common.param8;
    common.set(common.getSpec()->initial(NumberOfElementIndex), NumberOfElementIndex, false);
}

} // namespace CMA_vst_rack_qx
