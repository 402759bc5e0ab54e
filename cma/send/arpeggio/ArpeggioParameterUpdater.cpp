#include "cma/send/arpeggio/ArpeggioParameterUpdater.h"

#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdint>

namespace CMA_vst_rack_qx {
namespace {

// The arpeggio is not part of a tone-generator bulk of either kind: nothing is collected or
// sent while one is prepared.
constexpr std::uint32_t kArpeggioBulkMask =
    ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;

} // namespace

ArpeggioParameterUpdater::ArpeggioParameterUpdater(Assistant* assistant, TGInterfaceBuffer*,
                                                   SysExMessageBuffer* sysExBuffer)
    : commonParam8Updater_(assistant, assistant->getSendMessageBridge(), &commonParam8Spec_,
                           sysExBuffer),
      commonParam16Updater_(assistant, assistant->getSendMessageBridge(), &commonParam16Spec_,
                            sysExBuffer),
      partParam8Updater_(assistant, assistant->getSendMessageBridge(), &partParam8Spec_,
                         sysExBuffer),
      partParam16Updater_(assistant, assistant->getSendMessageBridge(), &partParam16Spec_,
                          sysExBuffer) {
    commonParam8Updater_.bulkMask = kArpeggioBulkMask;
    commonParam16Updater_.bulkMask = kArpeggioBulkMask;
    partParam8Updater_.bulkMask = kArpeggioBulkMask;
    partParam16Updater_.bulkMask = kArpeggioBulkMask;
}

ArpeggioParameterUpdater::~ArpeggioParameterUpdater() {
    unsubscribe();
}

void ArpeggioParameterUpdater::subscribe(ArpeggioParameterModel& model) {
    using ModelSrv_vst_rack_qx::ModelPartIndex_All;
    unsubscribe();
    subscribed_ = &model;
    model.common().param8.subscribe(&commonParam8Updater_, false, ModelPartIndex_All);
    model.common().param16.subscribe(&commonParam16Updater_, false, ModelPartIndex_All);
    for (unsigned int p = 0; p < ArpeggioParameterModel::PartSum; ++p) {
        model.part(p)->param8.subscribe(&partParam8Updater_, false, ModelPartIndex_All);
        model.part(p)->param16.subscribe(&partParam16Updater_, false, ModelPartIndex_All);
    }
}

void ArpeggioParameterUpdater::unsubscribe() {
    if (subscribed_ == nullptr) {
        return;
    }
    ArpeggioParameterModel& model = *subscribed_;
    subscribed_ = nullptr;
    model.common().param8.unsubscribe(&commonParam8Updater_, false);
    model.common().param16.unsubscribe(&commonParam16Updater_, false);
    for (unsigned int p = 0; p < ArpeggioParameterModel::PartSum; ++p) {
        model.part(p)->param8.unsubscribe(&partParam8Updater_, false);
        model.part(p)->param16.unsubscribe(&partParam16Updater_, false);
    }
}

} // namespace CMA_vst_rack_qx
