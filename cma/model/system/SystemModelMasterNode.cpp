#include "cma/model/system/SystemModelMasterNode.h"

#include "cma/specs/InitialValues.h"

namespace CMA_vst_rack_qx {

SystemParameterModel::MasterNode::MasterNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                             const char* nodeName)
    : ModelNode(parent, nodeName), eq(this, "eq"), effect(this, "effect") {}

unsigned int SystemParameterModel::MasterNode::initialize(bool force) {
    setInitialValues(eq.getParam8(), force);
    setInitialValues(effect.getParam8(), force);
    using Spec = MasterEffectNode::Spec;
    return effect.getParam16().set(effect.getSpec().initial(Spec::kType), Spec::kType, force);
}

void SystemParameterModel::MasterNode::enableUpdate(bool on) {
    eq.getParam8().enableUpdate(on);
    effect.getParam16().enableUpdate(on);
    effect.getParam8().enableUpdate(on);
}

} // namespace CMA_vst_rack_qx
