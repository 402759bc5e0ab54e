#pragma once

#include "cma/model/ModelLeafStr.h"
#include "cma/model/ModelParams.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// One user micro tuning: "name" (20 characters) and "param8" with the offsets of the twelve
// notes C to B (128 is no offset).
class SystemParameterModel::MicroTuningNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    static constexpr unsigned int NameLength = 20;

    MicroTuningNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName);

    // The initial name of the node's position ("Init Tuning n"; empty beyond the initial names),
    // then the twelve offsets; answers the last write's result.
    unsigned int initialize(bool force);
    // Switches the offsets only; the name keeps its own switch.
    void enableUpdate(bool on) { param8.enableUpdate(on); }

    ModelLeafStr<NameLength + 1> name;
    ParamSpecInterface<unsigned char> param8Spec;
    ModelParams<unsigned char> param8;
};

} // namespace CMA_vst_rack_qx
