#include "cma/model/system/SystemModelAudioInputPartNode.h"

#include "cma/specs/InitialValues.h"

namespace CMA_vst_rack_qx {

SystemParameterModel::AudioInputPartNode::AudioInputPartNode(
    ModelSrv_vst_rack_qx::ModelPart* parent, const char* nodeName)
    : ModelNode(parent, nodeName), param8(this, "param8", &param8Spec) {}

unsigned int SystemParameterModel::AudioInputPartNode::initialize(bool force) {
    return setInitialValues(param8, force);
}

} // namespace CMA_vst_rack_qx
