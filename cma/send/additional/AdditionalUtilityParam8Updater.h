#pragma once

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/send/SendMessageTools.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// The quick-setup number of the additional "utility" block goes to the instrument (70 02 00),
// whatever the change origin, so a value the instrument reported is echoed back to it. The other
// parameters send nothing. The tools must outlive it.
class AdditionalUtilityParam8Updater final
    : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    explicit AdditionalUtilityParam8Updater(SendMessageTools* tools) : tools_(tools) {}

    void update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned char& value,
                unsigned int index) override {
        if (index == ADD::Utility_QuickSetup && tools_ != nullptr) {
            tools_->sendSysExQuickSetupNumber(value);
        }
    }
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

private:
    SendMessageTools* tools_;
};

} // namespace CMA_vst_rack_qx
