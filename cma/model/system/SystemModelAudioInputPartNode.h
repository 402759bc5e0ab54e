#pragma once

#include "cma/model/ModelParams.h"
#include "cma/model/system/SystemAudioInputPartParam8SpecInterface.h"
#include "cma/model/system/SystemParameterModel.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// One audio-input part (id 0 the A/D input, id 1 the hBus input): "param8" with 7 parameters.
class SystemParameterModel::AudioInputPartNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    AudioInputPartNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName);

    // Parameters 0 to 6 to their initial values; answers the last write's result.
    unsigned int initialize(bool force);
    void enableUpdate(bool on) { param8.enableUpdate(on); }

    SystemAudioInputPartParam8SpecInterface param8Spec;
    ModelParams<unsigned char> param8;
};

} // namespace CMA_vst_rack_qx
