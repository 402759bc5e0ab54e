#pragma once

#include "cma/send/SendMessageTools.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// The internal tempo of the additional "tempo" block goes to the tone generator as its set-tempo
// command; no parameter change. Not gated by change origin or action status. The tools must
// outlive it.
class AdditionalTempoParam16Updater final
    : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned short> {
public:
    static constexpr unsigned int InternalTempoIndex = 0;

    explicit AdditionalTempoParam16Updater(SendMessageTools* tools) : tools_(tools) {}

    void update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned short& value,
                unsigned int index) override {
        if (index == InternalTempoIndex && tools_ != nullptr) {
            tools_->sendSetTempo(value);
        }
    }
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned short>::update;

private:
    SendMessageTools* tools_;
};

} // namespace CMA_vst_rack_qx
