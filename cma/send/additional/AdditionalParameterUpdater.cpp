/*
 * Owns the updaters for the additional model and ties them to its leaves. The constructor hands
 * each sending updater its spec and the shared message buffer; nothing reacts until subscribe is
 * called. subscribe and unsubscribe walk the same list of leaf and updater pairs in
 * forEachSubscription, and subscribed_ remembers which model is attached, one at a time.
 */
#include "cma/send/additional/AdditionalParameterUpdater.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

namespace {

// Read once, during construction: with no core model attached at that moment the result is null,
// and the bypass updater then does without insertion re-sends for its whole life.
InsertionUnitManagementTool* insUnitToolOf(Assistant* assistant) {
    CoreModel* models = assistant->getCoreModel();
    return models != nullptr ? models->insUnitTool() : nullptr;
}

} // namespace

// The updaters keep the addresses of the spec members, so the specs must stay declared before
// them: they are then built earlier and destroyed later.
AdditionalParameterUpdater::AdditionalParameterUpdater(Assistant* assistant, TGInterfaceBuffer*,
                                                       SysExMessageBuffer* sysExBuffer,
                                                       SendMessageTools* tools)
    : voiceParam8_(assistant), voicePartParam8_(assistant),
      multiParam8_(assistant, &multiParam8Spec_, sysExBuffer),
      multiPartParam8_(assistant, &multiPartParam8Spec_, sysExBuffer),
      auditionParam8_(assistant, &auditionParam8Spec_, sysExBuffer), systemParam8_(tools),
      utilityParam8_(tools), efBypassParam8_(assistant, &efBypassParam8Spec_, sysExBuffer,
                                             insUnitToolOf(assistant), tools),
      asgnSwParam8_(assistant, &asgnSwParam8Spec_, sysExBuffer),
      tempoParam8_(assistant, &tempoParam8Spec_, sysExBuffer), tempoParam16_(tools),
      favoriteParam8_(tools) {}

// Runs before the updater members are destroyed, so the leaves let go of them while they still
// exist.
AdditionalParameterUpdater::~AdditionalParameterUpdater() {
    unsubscribe();
}

// A new leaf added here is both subscribed and released. The callback has to be generic, since the
// leaves and updaters differ in type. The part loops hand the same updater to every part's leaf,
// so it must tell parts apart by the block it is given.
template <typename F>
void AdditionalParameterUpdater::forEachSubscription(AdditionalParameterModel& model, F f) {
    f(model.voice.param8, voiceParam8_);
    for (unsigned int p = 0; p < model.voice.parts.getCount(); ++p) {
        f(model.voice.parts[p].param8, voicePartParam8_);
    }
    f(model.multi.param8, multiParam8_);
    for (unsigned int p = 0; p < model.multi.parts.getCount(); ++p) {
        f(model.multi.parts[p].param8, multiPartParam8_);
    }
    f(model.audition.param8, auditionParam8_);
    f(model.system.param8, systemParam8_);
    f(model.utility.param8, utilityParam8_);
    f(model.efSwitch.param8, efBypassParam8_);
    for (unsigned int p = 0; p < model.asgnSw.parts.getCount(); ++p) {
        f(model.asgnSw.parts[p].param8, asgnSwParam8_);
    }
    f(model.tempo.param8, tempoParam8_);
    f(model.tempo.param16, tempoParam16_);
    f(model.favorite.param8, favoriteParam8_);
}

void AdditionalParameterUpdater::subscribe(AdditionalParameterModel& model) {
    // Also makes a second subscribe to the same model harmless, as no leaf ends up holding an
    // updater twice.
    unsubscribe();
    subscribed_ = &model;
    forEachSubscription(model, [](auto& leaf, auto& updater) {
        leaf.subscribe(&updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    });
}

void AdditionalParameterUpdater::unsubscribe() {
    if (subscribed_ == nullptr) {
        return;
    }
    AdditionalParameterModel& model = *subscribed_;
    // With the pointer cleared, a further call, such as the destructor's after an explicit
    // unsubscribe, returns at once and does not touch a model that may be gone.
    subscribed_ = nullptr;
    forEachSubscription(model,
                        [](auto& leaf, auto& updater) { leaf.unsubscribe(&updater, false); });
}

} // namespace CMA_vst_rack_qx
