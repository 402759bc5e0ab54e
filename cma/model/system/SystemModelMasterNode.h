#pragma once

#include "cma/effects/MasterEffectNode.h"
#include "cma/effects/MasterEqNode.h"
#include "cma/model/system/SystemParameterModel.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// The master settings used in voice mode: "eq" (master EQ) and "effect" (master effect block
// with its on/off switch block).
class SystemParameterModel::MasterNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    MasterNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName);

    // The 18 EQ parameters, the effect switch, then the effect type, whose write selects the
    // initial type's category, bank pair and first preset; answers the last write's result.
    unsigned int initialize(bool force);
    // Switches the EQ block, the effect block and the effect switch block.
    void enableUpdate(bool on);

    MasterEqNode eq;
    MasterEffectNode effect;
};

} // namespace CMA_vst_rack_qx
