#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/model/additional/AdditionalParameterModel.h"

#include "syssrv/modelsrv/ModelLeavesBase.h"

namespace CMA_vst_rack_qx {

// The additional model a block of it belongs to, or null for a block of another tree.
inline AdditionalParameterModel* additionalModelOf(ModelSrv_vst_rack_qx::ModelPart* block) {
    return block != nullptr ? dynamic_cast<AdditionalParameterModel*>(block->getRoot()) : nullptr;
}

// The stored value of one parameter of an 8-bit block, read from the block itself; 0 when the
// part is no 8-bit block or holds nothing there.
inline unsigned char storedValue(ModelSrv_vst_rack_qx::ModelPart* block, unsigned int index) {
    auto* leaves = dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned char>*>(block);
    unsigned char value = 0;
    if (leaves != nullptr && index < leaves->getElementSum()) {
        leaves->get(value, index, false);
    }
    return value;
}
inline unsigned char storedValue(ModelParams<unsigned char>& block, unsigned int index) {
    return storedValue(static_cast<ModelSrv_vst_rack_qx::ModelPart*>(&block), index);
}

// Marks the changes made while it lives as derived from another one (change origin
// GroupId_Derived), so that the blocks re-sent meanwhile give the tone generator their values and
// send no parameter change and no edit flag. The saved origin comes back when it ends.
class DerivedChangeScope {
public:
    explicit DerivedChangeScope(Assistant* assistant) : origins_(assistant->getGroupIdTool()) {
        origins_->setup(GroupId_Derived);
    }
    ~DerivedChangeScope() { origins_->returns(); }
    DerivedChangeScope(const DerivedChangeScope&) = delete;
    DerivedChangeScope& operator=(const DerivedChangeScope&) = delete;

private:
    GroupIdManagementTool* origins_;
};

} // namespace CMA_vst_rack_qx
