/*
 * Watches the 16-bit block of the voice elements and passes a changed wave number on to the
 * waveform-reflect job. The job needs number and select together, so exec takes the number from
 * the notification and reads the select from the same element's 8-bit block.
 */
#include "cma/WaveNumberChangeUpdater.h"

#include "cma/VoiceBlockLocation.h"
#include "cma/VoiceParameterModelMap.h"
#include "cma/WaveformReflect.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int WaveSelectIndex = 1;
constexpr unsigned int WaveNumberIndex = 0;
} // namespace

// The cast is made on a pointer, so a receiver of another type gives null instead of throwing; the
// blocks are watched even then, and exec returns early.
WaveNumberChangeUpdater::WaveNumberChangeUpdater(VoiceParameterModelMap& voices,
                                                 JobReceiver& receiver)
    : reflect_(dynamic_cast<WaveformReflect*>(&receiver)) {
    for (unsigned int part = 0; part < voices.getPartSum(); ++part) {
        VoiceParameterModel* voice = voices.parts(part);
        for (unsigned int n = 0; n < voices.getElementSum(); ++n) {
            if (VoiceParameterModel::ElementNode* element = voice->element(n))
                watch(element->param16);
        }
    }
}

unsigned int WaveNumberChangeUpdater::partNumber(ModelSrv_vst_rack_qx::ModelPart* block) {
    return voicePartOf(block);
}

unsigned int WaveNumberChangeUpdater::elementNumber(ModelSrv_vst_rack_qx::ModelPart* block) {
    return parentNodeIndex(block);
}

void WaveNumberChangeUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block,
                                   const unsigned short& value, unsigned int index) {
    // The whole block is watched, so changes of its other parameters arrive here too and are
    // dropped.
    if (index != WaveNumberIndex || reflect_ == nullptr)
        return;
    VoiceParameterModel::ElementNode* element = elementNodeOf(block);
    if (element == nullptr)
        return;
    unsigned char waveSelect = 0;
    element->param8.get(waveSelect, WaveSelectIndex, false);
    reflect_->reflectWaveform(value, waveSelect, partNumber(block), elementNumber(block));
}

} // namespace CMA_vst_rack_qx
