#include "cma/assistant/DeviceIdManagementTool.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

DeviceIdManagementTool::DeviceIdManagementTool(ModelParams<unsigned char>* systemParam8)
    : block_(systemParam8) {
    unsigned char value = DeviceNumberAll;
    if (block_ != nullptr && block_->getElementSum() > DeviceNumberIndex &&
        block_->get(value, DeviceNumberIndex, false) == 1)
        deviceNumber_ = value;
}

DeviceIdManagementTool::~DeviceIdManagementTool() {
    if (subscribed_ && block_ != nullptr)
        block_->unsubscribe(this, false);
}

void DeviceIdManagementTool::watchBegins() {
    if (subscribed_ || block_ == nullptr)
        return;
    block_->subscribe(this, true, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    subscribed_ = true;
}

void DeviceIdManagementTool::update(ModelSrv_vst_rack_qx::ModelPart* /*part*/,
                                    const unsigned char& value, unsigned int index) {
    if (index == DeviceNumberIndex)
        deviceNumber_ = value;
}

bool DeviceIdManagementTool::checkAndGet(unsigned char& out) const {
    if (!check())
        return false;
    out = get();
    return true;
}

} // namespace CMA_vst_rack_qx
