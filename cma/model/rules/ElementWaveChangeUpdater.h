#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class JobReceiver;
class VoiceParameterModelMap;
class WaveformReflect;

// Hands an element's waveform (its "Wave Number" and "Wave Select") to the waveform-reflect job
// when one of the two changes. T picks the watched block: the element's 8-bit block, whose
// "Wave Select" (a drum key's "Wave Type") is watched, or its 16-bit block with "Wave Number".
template <typename T> class ElementWaveChangeUpdater : public TriggerUpdater<T> {
public:
    // Watches that block of every element (0 to elementSum - 1) of the voices of parts 0 to
    // partSum - 1. receiver is not owned; unless it is a WaveformReflect job nothing is handed
    // on.
    ElementWaveChangeUpdater(VoiceParameterModelMap& voices, JobReceiver& receiver);

    // The part of the voice model that holds block, and the element block's element.
    unsigned int partNumber(ModelSrv_vst_rack_qx::ModelPart* block);
    unsigned int elementNumber(ModelSrv_vst_rack_qx::ModelPart* block);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const T& value, unsigned int index) override;

private:
    WaveformReflect* reflect_;
};

extern template class ElementWaveChangeUpdater<unsigned char>;
extern template class ElementWaveChangeUpdater<unsigned short>;

} // namespace CMA_vst_rack_qx
