#pragma once

#include "cma/model/rules/ElementWaveChangeUpdater.h"

namespace CMA_vst_rack_qx {

// When an element's "Wave Select" (a drum key's "Wave Type") changes, hands the element's
// waveform to the waveform-reflect job.
class WaveSelectChangeUpdater : public ElementWaveChangeUpdater<unsigned char> {
public:
    using ElementWaveChangeUpdater::ElementWaveChangeUpdater;
};

} // namespace CMA_vst_rack_qx
