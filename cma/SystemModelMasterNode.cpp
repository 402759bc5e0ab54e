/*
 * Hands the parent and node name on to ModelNode and nothing more; initialize answers
 * ModelResult_NotSupported without touching a parameter, and enableUpdate ignores its argument.
 */
#include "cma/SystemModelMasterNode.h"

#include "syssrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

SystemParameterModel::MasterNode::MasterNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                             const char* nodeName)
    : ModelNode(parent, nodeName) {}

unsigned int SystemParameterModel::MasterNode::initialize(bool /*force*/) {
    return ModelSrv_vst_rack_qx::ModelResult_NotSupported;
}

void SystemParameterModel::MasterNode::enableUpdate(bool /*on*/) {}

} // namespace CMA_vst_rack_qx
