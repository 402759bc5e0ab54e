#pragma once

#include "fuzz/ModelStartState.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

#include <vector>

namespace krqx::fuzz {

// The live models of a model set that inputs reach: every part's voice, the multi, the
// arpeggio, the system settings and the additional model.
inline std::vector<ModelSrv_vst_rack_qx::ModelPart*>
liveModels(CMA_vst_rack_qx::CoreModel& models) {
    std::vector<ModelSrv_vst_rack_qx::ModelPart*> parts;
    for (unsigned int part = 0; part < models.voice()->getPartSum(); ++part) {
        parts.push_back(models.voice(part));
    }
    parts.push_back(models.multi());
    parts.push_back(models.arpeggio());
    parts.push_back(models.system());
    parts.push_back(models.additional());
    return parts;
}

} // namespace krqx::fuzz
