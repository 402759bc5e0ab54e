/*
 * Owns one converter for each kind of system settings block and connects them to the blocks of a
 * SystemParameterModel. The constructor pairs every converter with its address spec and the shared
 * buffers. subscribe() and unsubscribe() both walk the model through forEachSubscription, so the
 * list of pairs exists once and the two cannot drift apart. Once connected, a change in a block
 * reaches its converter, which builds and sends the messages.
 */
#include "cma/send/system/SystemParameterUpdater.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/send/system/MicroTuningNameConvertUpdater.h"
#include "cma/send/system/QuickSetupNameConvertUpdater.h"
#include "cma/send/system/SystemAudioInputPartParam8ConvertUpdater.h"
#include "cma/send/system/SystemMasterEffectParam16ConvertUpdater.h"
#include "cma/send/system/SystemMasterEffectParam8ConvertUpdater.h"
#include "cma/send/system/SystemMasterEqParam8ConvertUpdater.h"
#include "cma/send/system/SystemMicroTuningParam8ConvertUpdater.h"
#include "cma/send/system/SystemParam16ConvertUpdater.h"
#include "cma/send/system/SystemParam8ConvertUpdater.h"
#include "cma/send/system/SystemQuickSetupParam8ConvertUpdater.h"
#include "cma/send/system/SystemSeqSetupParam8ConvertUpdater.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;

// Runs action(block, converter) for every pair that subscribe() connects.
template <typename Action>
void forEachSubscription(SystemParameterModel& model, SystemParameterUpdater& updater,
                         Action&& action) {
    // The blocks and converters have different types, so action must be a generic callable. It is
    // called many times and is therefore never forwarded, as a forwarded rvalue could be spent
    // after the first call.
    action(model.system().param8, updater.param8Converter());
    action(model.system().param16, updater.param16Converter());
    action(model.master().eq.getParam8(), updater.masterEqConverter());
    action(model.master().effect.getParam16(), updater.masterEffectParam16Converter());
    action(model.master().effect.getParam8(), updater.masterEffectParam8Converter());
    // Just this one audio-input part is connected; changes in the other parts reach no converter
    // of this class. A null part is skipped.
    if (auto* part = model.audioInputPart(SystemParameterUpdater::kSentAudioInputPart)) {
        action(part->param8, updater.audioInputPartConverter());
    }
    // The same two converters serve all scales, so they cannot know the scale from the
    // subscription. The offsets converter works it out from the changed block's parent node: a
    // block under scale 2 uses entry 2 of the user scale table.
    for (unsigned int t = 0; t < model.getMicroTuningSum(); ++t) {
        if (auto* scale = model.microTuning(t)) {
            action(scale->name, updater.microTuningNameConverter());
            action(scale->param8, updater.microTuningConverter());
        }
    }
    // Quick setups share their two converters in the same way, and a missing one is passed over
    // without ending the loop.
    for (unsigned int q = 0; q < model.getQuickSetupSum(); ++q) {
        if (auto* quickSetup = model.quickSetup(q)) {
            action(quickSetup->name, updater.quickSetupNameConverter());
            action(quickSetup->param8, updater.quickSetupConverter());
        }
    }
    action(model.sequencer().param8, updater.seqSetupConverter());
}

} // namespace

// The specs are members handed over by address, so they must live as long as the converters that
// use them. The name, quick setup and sequencer converters get no tone-generator buffer, since
// those settings go out as parameter changes only. Only the param8 converter takes sendTools, for
// its pedal release.
SystemParameterUpdater::SystemParameterUpdater(Assistant* assistant,
                                               TGInterfaceBuffer* commonBuffer,
                                               SysExMessageBuffer* sysExBuffer,
                                               SendMessageTools* sendTools)
    : microTuningName_(std::make_unique<MicroTuningNameConvertUpdater>(
          assistant, &microTuningNameSpec_, sysExBuffer)),
      quickSetupName_(std::make_unique<QuickSetupNameConvertUpdater>(
          assistant, &quickSetupNameSpec_, sysExBuffer)),
      param8_(std::make_unique<SystemParam8ConvertUpdater>(assistant, &param8Spec_, commonBuffer,
                                                           sysExBuffer, sendTools)),
      param16_(std::make_unique<SystemParam16ConvertUpdater>(assistant, &param16Spec_, commonBuffer,
                                                             sysExBuffer)),
      masterEq_(std::make_unique<SystemMasterEqParam8ConvertUpdater>(assistant, &masterEqSpec_,
                                                                     commonBuffer, sysExBuffer)),
      masterEffectParam8_(std::make_unique<SystemMasterEffectParam8ConvertUpdater>(
          assistant, &masterEffectParam8Spec_, commonBuffer, sysExBuffer)),
      masterEffectParam16_(std::make_unique<SystemMasterEffectParam16ConvertUpdater>(
          assistant, &masterEffectParam16Spec_, commonBuffer, sysExBuffer)),
      audioInputPart_(std::make_unique<SystemAudioInputPartParam8ConvertUpdater>(
          assistant, &audioInputPartSpec_, commonBuffer, sysExBuffer)),
      microTuning_(std::make_unique<SystemMicroTuningParam8ConvertUpdater>(
          assistant, &microTuningSpec_, commonBuffer, sysExBuffer)),
      quickSetup_(std::make_unique<SystemQuickSetupParam8ConvertUpdater>(
          assistant, &quickSetupSpec_, sysExBuffer)),
      seqSetup_(std::make_unique<SystemSeqSetupParam8ConvertUpdater>(assistant, &seqSetupSpec_,
                                                                     sysExBuffer)) {}

// Defined here because destroying a unique_ptr needs the complete converter type, which the
// includes above supply. It does not disconnect anything itself, so unsubscribe() belongs before
// it while a model is still connected.
SystemParameterUpdater::~SystemParameterUpdater() = default;

// ModelPartIndex_All registers a converter for the whole block, so one subscription covers all its
// parameters and the converter gets the changed index with each update.
void SystemParameterUpdater::subscribe(SystemParameterModel& model) {
    forEachSubscription(model, *this, [](auto& block, auto& converter) {
        block.subscribe(&converter, false, ModelPartIndex_All);
    });
}

// Pass the same model that was given to subscribe(), with its scales and quick setups still in
// place, because the blocks are looked up again here and not remembered.
void SystemParameterUpdater::unsubscribe(SystemParameterModel& model) {
    forEachSubscription(model, *this,
                        [](auto& block, auto& converter) { block.unsubscribe(&converter, false); });
}

} // namespace CMA_vst_rack_qx
