#include "cma/model/rules/VoiceCommonCorrectUpdater.h"

#include "cma/model/voice/VoiceBlockLocation.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

namespace CMA_vst_rack_qx {

namespace {
// Each main category is followed by its sub category.
constexpr unsigned int MainCategory1Index = 0;
constexpr unsigned int MainCategory2Index = 2;
} // namespace

VoiceCommonCorrectUpdater::VoiceCommonCorrectUpdater(VoiceParameterModelMap& voices) {
    for (unsigned int part = 0; part < voices.getPartSum(); ++part)
        watch(voices.parts(part)->common.param8);
}

void VoiceCommonCorrectUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block,
                                     const unsigned char& /*value*/, unsigned int index) {
    if (index != MainCategory1Index && index != MainCategory2Index)
        return;
    VoiceParameterModel* voice = voiceModelOf(block);
    if (voice == nullptr)
        return;
    ModelParams<unsigned char>& common = voice->common.param8;
    unsigned char sub = 0;
    common.get(sub, index + 1, false);
    common.set(sub, index + 1, false);
}

} // namespace CMA_vst_rack_qx
