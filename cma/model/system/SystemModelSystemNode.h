#pragma once

#include "cma/model/ModelParams.h"
#include "cma/model/system/SystemParam8SpecInterface.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// The global settings: "param8" (48 settings) and "param16" (the master tune).
class SystemParameterModel::SystemNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    SystemNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName);

    // Every 8-bit setting in index order, then the master tune; answers the last write's result.
    unsigned int initialize(bool force);
    void enableUpdate(bool on);

    SystemParam8SpecInterface param8Spec;
    ParamSpecInterface<unsigned short> param16Spec;
    ModelParams<unsigned char> param8;
    ModelParams<unsigned short> param16;
};

} // namespace CMA_vst_rack_qx
