#pragma once

#include "cma/send/EditFlagSetters.h"

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

// A transmitting updater of the system settings: its edit-flag step marks the system settings
// as edited (the additional model's utility "Mode Edit"), in every state and whether or not the
// change itself was sent. Base is one of the transmitting updater templates.
template <typename Base> class SystemEditFlagUpdater : public Base {
public:
    using Base::Base;

protected:
    void execEditFlag(ModelSrv_vst_rack_qx::ModelPart*, unsigned int) override {
        setUtilityEditFlag(this->assistant);
    }
};

} // namespace CMA_vst_rack_qx
