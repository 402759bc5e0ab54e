#pragma once

#include "cma/SystemParameterModel.h"

#include "syssrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// The master settings used in voice mode: "eq" (master EQ) and "effect" (master effect with
// its on/off switch block).
class SystemParameterModel::MasterNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    MasterNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName);

    // The EQ parameters, the effect switch, then the effect type selection (which resets the
    // effect's parameters); answers the last write's result.
    unsigned int initialize(bool force);
    void enableUpdate(bool on);
};

} // namespace CMA_vst_rack_qx
