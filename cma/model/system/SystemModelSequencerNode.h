#pragma once

#include "cma/model/ModelParams.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// The sequencer synchronisation settings: "param8" with "MIDI Sync" and "MIDI Clock Out".
class SystemParameterModel::SequencerNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    SequencerNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName);

    // Both settings to their initial values; answers the last write's result.
    unsigned int initialize(bool force);
    void enableUpdate(bool on) { param8.enableUpdate(on); }

    ParamSpecInterface<unsigned char> param8Spec;
    ModelParams<unsigned char> param8;
};

} // namespace CMA_vst_rack_qx
