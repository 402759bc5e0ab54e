#pragma once

#include "cma/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class JobReceiver;
class VoiceParameterModelMap;
class WaveformReflect;

// When an element's "Wave Number" changes, hands the element's waveform to the waveform-reflect
// job.
class WaveNumberChangeUpdater : public TriggerUpdater<unsigned short> {
public:
    // Watches every element's 16-bit block (elements 0 to elementSum - 1) of the voices of parts
    // 0 to partSum - 1. receiver is not owned; unless it is a WaveformReflect job nothing is
    // handed on.
    WaveNumberChangeUpdater(VoiceParameterModelMap& voices, JobReceiver& receiver);

    // The part of the voice model that holds block, and the element block's element.
    unsigned int partNumber(ModelSrv_vst_rack_qx::ModelPart* block);
    unsigned int elementNumber(ModelSrv_vst_rack_qx::ModelPart* block);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned short& value,
              unsigned int index) override;

private:
    WaveformReflect* reflect_;
};

} // namespace CMA_vst_rack_qx
