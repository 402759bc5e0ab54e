/*
 * Sets up a node with one 8-bit block, param8, which is built over the node's own param8Spec
 * member; initialize passes that block and force to setInitialValues and returns its result.
 */
#include "cma/SystemModelSequencerNode.h"

#include "cma/InitialValues.h"
#include "cma/SystemParamSpecTables.h"

namespace CMA_vst_rack_qx {

SystemParameterModel::SequencerNode::SequencerNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                                   const char* nodeName)
    : ModelNode(parent, nodeName), param8Spec(systemSeqParam8Spec),
      param8(this, "param8", &param8Spec) {}

unsigned int SystemParameterModel::SequencerNode::initialize(bool force) {
    return setInitialValues(param8, force);
}

} // namespace CMA_vst_rack_qx
