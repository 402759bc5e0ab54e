#include "cma/model/system/SystemModelSequencerNode.h"

#include "cma/model/system/SystemParamSpecTables.h"
#include "cma/specs/InitialValues.h"

namespace CMA_vst_rack_qx {

SystemParameterModel::SequencerNode::SequencerNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                                   const char* nodeName)
    : ModelNode(parent, nodeName), param8Spec(systemSeqParam8Spec),
      param8(this, "param8", &param8Spec) {}

unsigned int SystemParameterModel::SequencerNode::initialize(bool force) {
    return setInitialValues(param8, force);
}

} // namespace CMA_vst_rack_qx
