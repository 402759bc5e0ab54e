/*
 * Watches the 8-bit block of the voice elements and passes a changed wave select on to the
 * waveform-reflect job. It mirrors the wave number updater: here the select comes with the
 * notification and the number is read from the element's 16-bit block.
 */
#include "cma/WaveSelectChangeUpdater.h"

#include "cma/VoiceBlockLocation.h"
#include "cma/VoiceParameterModelMap.h"
#include "cma/WaveformReflect.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int WaveSelectIndex = 1;
constexpr unsigned int WaveNumberIndex = 0;
} // namespace

// A receiver that is no WaveformReflect leaves reflect_ null without an exception, and exec then
// does nothing.
WaveSelectChangeUpdater::WaveSelectChangeUpdater(VoiceParameterModelMap& voices,
                                                 JobReceiver& receiver)
    : reflect_(dynamic_cast<WaveformReflect*>(&receiver)) {
    for (unsigned int part = 0; part < voices.getPartSum(); ++part) {
        VoiceParameterModel* voice = voices.parts(part);
        for (unsigned int n = 0; n < voices.getElementSum(); ++n) {
            if (VoiceParameterModel::ElementNode* element = voice->element(n))
                watch(element->param8);
        }
    }
}

unsigned int WaveSelectChangeUpdater::partNumber(ModelSrv_vst_rack_qx::ModelPart* block) {
    return voicePartOf(block);
}

unsigned int WaveSelectChangeUpdater::elementNumber(ModelSrv_vst_rack_qx::ModelPart* block) {
    return parentNodeIndex(block);
}

void WaveSelectChangeUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block,
                                   const unsigned char& value, unsigned int index) {
    // A change at index 0 of this block, for example, ends here; index 1 goes on to the job.
    if (index != WaveSelectIndex || reflect_ == nullptr)
        return;
    VoiceParameterModel::ElementNode* element = elementNodeOf(block);
    if (element == nullptr)
        return;
    // The number is an unsigned short because it lives in param16; reflectWaveform takes it first
    // and the select second, whichever of the two changed.
    unsigned short waveNumber = 0;
    element->param16.get(waveNumber, WaveNumberIndex, false);
    reflect_->reflectWaveform(waveNumber, value, partNumber(block), elementNumber(block));
}

} // namespace CMA_vst_rack_qx
