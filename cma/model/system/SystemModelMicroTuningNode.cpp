#include "cma/model/system/SystemModelMicroTuningNode.h"

#include "cma/model/system/SystemParamSpecTables.h"
#include "cma/specs/InitialValues.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>

namespace CMA_vst_rack_qx {

SystemParameterModel::MicroTuningNode::MicroTuningNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                                       const char* nodeName)
    : ModelNode(parent, nodeName), name(this, "name"), param8Spec(systemMicroTuningParam8Spec),
      param8(this, "param8", &param8Spec) {}

unsigned int SystemParameterModel::MicroTuningNode::initialize(bool force) {
    // The whole leaf is written: the text, then zero bytes up to its size.
    char text[NameLength + 1] = {};
    const unsigned int id = getId();
    if (id < sizeofMicroTuningName)
        std::strncpy(text, microTuningName[id], NameLength);
    name.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, name.getRoot(), force);
    return setInitialValues(param8, force);
}

} // namespace CMA_vst_rack_qx
