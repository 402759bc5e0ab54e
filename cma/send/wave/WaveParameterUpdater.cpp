/*
 * Links four converters to the wave model's common and key bank blocks at index 0, and keeps a
 * pointer to that model so the links can be removed later. At most one model is linked at a time.
 */
#include "cma/send/wave/WaveParameterUpdater.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/wave/WaveParameterModel.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

WaveParameterUpdater::WaveParameterUpdater(Assistant* assistant, TGInterfaceBuffer* waveBuffer,
                                           SysExMessageBuffer*)
    : commonParam16_(assistant, assistant->getSendMessageBridge(), waveBuffer),
      keybankParam8_(assistant, assistant->getSendMessageBridge(), waveBuffer),
      keybankParam16_(assistant, assistant->getSendMessageBridge(), waveBuffer),
      keybankParam32_(assistant, assistant->getSendMessageBridge(), waveBuffer) {}

// The linked model is used here, so it must outlive this object or be unsubscribed first.
WaveParameterUpdater::~WaveParameterUpdater() {
    unsubscribe();
}

void WaveParameterUpdater::subscribe(WaveParameterModel& model) {
    using ModelSrv_vst_rack_qx::ModelPartIndex_All;
    // Dropping the old links first means that subscribing the same model twice does not link its
    // blocks twice.
    unsubscribe();
    subscribed_ = &model;
    // A missing element or key bank is skipped, and the other is still linked.
    if (auto* element = model.element(0, 0)) {
        element->common.param16.subscribe(&commonParam16_, false, ModelPartIndex_All);
    }
    if (auto* keybank = model.keybank(0, 0, 0)) {
        keybank->param8.subscribe(&keybankParam8_, false, ModelPartIndex_All);
        keybank->param16.subscribe(&keybankParam16_, false, ModelPartIndex_All);
        keybank->param32.subscribe(&keybankParam32_, false, ModelPartIndex_All);
    }
}

void WaveParameterUpdater::unsubscribe() {
    if (subscribed_ == nullptr) {
        return;
    }
    WaveParameterModel& model = *subscribed_;
    subscribed_ = nullptr;
    // The blocks are looked up again by the same indices as in subscribe(), so both places must
    // change together.
    if (auto* element = model.element(0, 0)) {
        element->common.param16.unsubscribe(&commonParam16_, false);
    }
    if (auto* keybank = model.keybank(0, 0, 0)) {
        keybank->param8.unsubscribe(&keybankParam8_, false);
        keybank->param16.unsubscribe(&keybankParam16_, false);
        keybank->param32.unsubscribe(&keybankParam32_, false);
    }
}

} // namespace CMA_vst_rack_qx
