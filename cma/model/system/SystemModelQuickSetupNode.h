#pragma once

#include "cma/model/ExceptionalParam8Base.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelLeafString.h"
#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// One quick setup: "name" (8 characters) and "param8" with 4 settings whose initial values
// depend on the quick setup's position.
class SystemParameterModel::QuickSetupNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    static constexpr unsigned int NameLength = 8;

    // The settings block: the first three quick setups start from their own rows of initial
    // values, any later one from the block's plain rows.
    class ExceptionalParam8 : public ExceptionalParam8Base {
    public:
        using ExceptionalParam8Base::ExceptionalParam8Base;
        unsigned char initial() override;
    };

    QuickSetupNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName);

    // The name to eight spaces, then the four settings; answers the last write's result.
    unsigned int initialize(bool force);
    // Switches the settings only; the name has no switch.
    void enableUpdate(bool on) { param8.enableUpdate(on); }

    ModelSrv_vst_rack_qx::ModelLeafString<NameLength + 1> name;
    ParamSpecInterface<unsigned char> param8Spec;
    ExceptionalParam8 param8;
};

} // namespace CMA_vst_rack_qx
