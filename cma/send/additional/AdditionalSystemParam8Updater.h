#pragma once

#include "cma/send/SendMessageTools.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// The input mutes of the additional "system" block go to the tone generator: the A/D and hBus
// input parts' mutes and the two hBus monitor mutes. The tone generator's flag is the inverse of
// the switch (a switch of 0 sends 1). Not gated by change origin or action status; the other
// parameters of the block send nothing. The tools must outlive it.
class AdditionalSystemParam8Updater final
    : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    explicit AdditionalSystemParam8Updater(SendMessageTools* tools) : tools_(tools) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
                unsigned int index) override;
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

private:
    SendMessageTools* tools_;
};

} // namespace CMA_vst_rack_qx
