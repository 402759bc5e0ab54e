#pragma once

#include "cma/jobs/JobReceiver.h"

namespace CMA_vst_rack_qx {

// The job that makes the waveform an element plays agree with the stored waveforms. The model's
// wave-select and wave-number updaters hand element changes to it.
class WaveformReflect : public JobReceiver {
public:
    using JobReceiver::JobReceiver;

    // For wave select 0 (preset) sends the preset waveform for part and element to the tone
    // generator; for 1 (user) checks that the user waveform holds data and otherwise empties the
    // element's keybanks; any other wave select does nothing.
    virtual void reflectWaveform(unsigned short waveNumber, unsigned char waveSelect,
                                 unsigned int part, unsigned int element) = 0;
};

} // namespace CMA_vst_rack_qx
