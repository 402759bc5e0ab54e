#pragma once

#include "cma/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class JobReceiver;
class VoiceParameterModelMap;
class WaveformReflect;

// When an element's "Wave Select" (a drum key's "Wave Type") changes, hands the element's
// waveform to the waveform-reflect job.
class WaveSelectChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    // Watches every element block (0 to elementSum - 1) of the voices of parts 0 to
    // partSum - 1. receiver is not owned; unless it is a WaveformReflect job nothing is handed
    // on.
    WaveSelectChangeUpdater(VoiceParameterModelMap& voices, JobReceiver& receiver);

    // The part of the voice model that holds block, and the element block's element.
    unsigned int partNumber(ModelSrv_vst_rack_qx::ModelPart* block);
    unsigned int elementNumber(ModelSrv_vst_rack_qx::ModelPart* block);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;

private:
    WaveformReflect* reflect_;
};

} // namespace CMA_vst_rack_qx
