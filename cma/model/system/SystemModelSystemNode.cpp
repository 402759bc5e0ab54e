#include "cma/model/system/SystemModelSystemNode.h"

#include "cma/model/system/SystemParamSpecTables.h"
#include "cma/specs/InitialValues.h"

namespace CMA_vst_rack_qx {

SystemParameterModel::SystemNode::SystemNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                             const char* nodeName)
    : ModelNode(parent, nodeName), param16Spec(systemParam16Spec),
      param8(this, "param8", &param8Spec), param16(this, "param16", &param16Spec) {}

unsigned int SystemParameterModel::SystemNode::initialize(bool force) {
    setInitialValues(param8, force);
    return setInitialValues(param16, force);
}

void SystemParameterModel::SystemNode::enableUpdate(bool on) {
    param8.enableUpdate(on);
    param16.enableUpdate(on);
}

} // namespace CMA_vst_rack_qx
