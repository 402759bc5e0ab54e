#pragma once

#include "cma/model/rules/ElementWaveChangeUpdater.h"

namespace CMA_vst_rack_qx {

// When an element's "Wave Number" changes, hands the element's waveform to the waveform-reflect
// job.
class WaveNumberChangeUpdater : public ElementWaveChangeUpdater<unsigned short> {
public:
    using ElementWaveChangeUpdater::ElementWaveChangeUpdater;
};

} // namespace CMA_vst_rack_qx
