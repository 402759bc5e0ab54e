#pragma once

#include "syssrv/modelsrv/ModelPart.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

class WaveParameterModel;

// The wave model that holds part (its root), or null.
WaveParameterModel* waveModelOf(ModelSrv_vst_rack_qx::ModelPart* part);
// The bits a waveform command carries for the edit selection of the wave model holding part:
// the selected part in the low byte; 0 when part lies in no wave model.
std::uint32_t waveformCommandOption(ModelSrv_vst_rack_qx::ModelPart* part);

} // namespace CMA_vst_rack_qx
