#include "cma/model/system/SystemModelQuickSetupNode.h"

#include "cma/model/system/SystemParamSpecTables.h"
#include "cma/specs/InitialValues.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <iterator>

namespace CMA_vst_rack_qx {

namespace {

// Initial-value rows of the quick setups by position.
const unsigned char* const kInitialRows[] = {
    systemQuickSetupParam8InitValueTavle0,
    systemQuickSetupParam8InitValueTavle1,
    systemQuickSetupParam8InitValueTavle2,
};
constexpr unsigned int kRowLength = sizeof(systemQuickSetupParam8InitValueTavle0);

} // namespace

unsigned char SystemParameterModel::QuickSetupNode::ExceptionalParam8::initial() {
    const unsigned int id = ownerId();
    const unsigned int index = getCurrentIndex();
    if (id < std::size(kInitialRows) && index < kRowLength)
        return kInitialRows[id][index];
    return ExceptionalParam8Base::initial();
}

SystemParameterModel::QuickSetupNode::QuickSetupNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                                     const char* nodeName)
    : ModelNode(parent, nodeName), name(this, "name"), param8Spec(systemQuickSetupParam8Spec),
      param8(this, "param8", &param8Spec) {}

unsigned int SystemParameterModel::QuickSetupNode::initialize(bool force) {
    char text[NameLength + 1] = "        ";
    name.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, name.getRoot(), force);
    return setInitialValues(param8, force);
}

} // namespace CMA_vst_rack_qx
