#pragma once

#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace CMA_vst_rack_qx {

// The system content is one record per node of the system model, in this order: "system", each
// audio-input part, "master", each micro tuning, "sequencer", each quick setup. The counts are
// the model's own; the content does not hold them. visit(node, isMaster) is called for each.
template <typename Visit> void forEachSystemRecord(SystemParameterModel& system, Visit visit) {
    visit(static_cast<ModelSrv_vst_rack_qx::ModelPart&>(system.system()), false);
    for (unsigned int i = 0; i < system.getAudioInputPartSum(); ++i) {
        if (SystemParameterModel::AudioInputPartNode* node = system.audioInputPart(i)) {
            visit(static_cast<ModelSrv_vst_rack_qx::ModelPart&>(*node), false);
        }
    }
    visit(static_cast<ModelSrv_vst_rack_qx::ModelPart&>(system.master()), true);
    for (unsigned int i = 0; i < system.getMicroTuningSum(); ++i) {
        if (SystemParameterModel::MicroTuningNode* node = system.microTuning(i)) {
            visit(static_cast<ModelSrv_vst_rack_qx::ModelPart&>(*node), false);
        }
    }
    visit(static_cast<ModelSrv_vst_rack_qx::ModelPart&>(system.sequencer()), false);
    for (unsigned int i = 0; i < system.getQuickSetupSum(); ++i) {
        if (SystemParameterModel::QuickSetupNode* node = system.quickSetup(i)) {
            visit(static_cast<ModelSrv_vst_rack_qx::ModelPart&>(*node), false);
        }
    }
}

} // namespace CMA_vst_rack_qx
