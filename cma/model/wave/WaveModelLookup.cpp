#include "cma/model/wave/WaveModelLookup.h"

#include "cma/model/wave/WaveParameterModel.h"

namespace CMA_vst_rack_qx {

WaveParameterModel* waveModelOf(ModelSrv_vst_rack_qx::ModelPart* part) {
    return part != nullptr ? dynamic_cast<WaveParameterModel*>(part->getRoot()) : nullptr;
}

std::uint32_t waveformCommandOption(ModelSrv_vst_rack_qx::ModelPart* part) {
    WaveParameterModel* model = waveModelOf(part);
    return model != nullptr ? (model->getCurrentPart() & 0xFFu) : 0u;
}

} // namespace CMA_vst_rack_qx
