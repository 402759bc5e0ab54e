/*
 * Dispatches changes of a part block to compare mode, the store-compare flag or the solo. Entering
 * and leaving a comparison run mirrored sequences: the compare job runs before the models stop
 * taking values, and after they take them again. The remembered values are kept per part, so one
 * part's history never decides what another part sends.
 */
#include "cma/send/additional/AdditionalVoicePartParam8Updater.h"

#include "cma/assistant/AssistantJobEvents.h"
#include "cma/jobs/JobPayload.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include "cma/model/CoreModel.h"
#include "cma/model/ParentNodeIndex.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/additional/AdditionalUpdaterSupport.h"
#include "cma/send/additional/BlockResend.h"

namespace CMA_vst_rack_qx {

void AdditionalVoicePartParam8Updater::update(ModelSrv_vst_rack_qx::ModelPart* block,
                                              const unsigned char& value, unsigned int index) {
    const unsigned int part = parentNodeIndex(block);
    switch (index) {
    case ADD::VoicePart_ModeEditCompare:
        updateToModeEditCompare(part, value);
        break;
    case ADD::VoicePart_StoreCompareFlag:
        updateToStoreCompareFlag(part, value);
        break;
    case ADD::VoicePart_SoloSwitch:
        updateToSoloSwitch(part);
        break;
    default:
        break;
    }
}

void AdditionalVoicePartParam8Updater::updateToModeEditCompare(unsigned int part,
                                                               unsigned char value) {
    // The check comes before the part number indexes lastMode_, which has PartSum entries.
    if (part >= PartSum) {
        return;
    }
    const unsigned char last = lastMode_[part];
    if (last == EditFlag_On && value == EditFlag_Compare) {
        beginComparing(part);
    } else if (last == EditFlag_Compare && value == EditFlag_On) {
        finishComparing(part);
    }
    // Recorded on every step, also those that trigger nothing, because the next call is judged
    // against it. From EditFlag_On, the values Compare, Compare, On begin the comparison once,
    // ignore the repeat and then finish it.
    lastMode_[part] = value;
}

namespace {

// Runs the voice compare job of part inside the call.
void runVoiceCompare(Assistant* assistant, unsigned char mode, unsigned int part) {
    // The payload is a local buffer, so the job must be done with it before this function returns.
    // Mode 1 goes with the start of a comparison and 0 with its end.
    EvtSrv_vst_rack_qx::MemoryHolder payload(JobEventPayloadSize);
    writeJobPayload(EvtTyp_RecallCompareOfVoice, payload, {mode, part});
    postAssistantJob(assistant, EvtTyp_RecallCompareOfVoice, payload);
}

} // namespace

void AdditionalVoicePartParam8Updater::beginComparing(unsigned int part) {
    // The part's voice is put aside before its models stop taking values.
    runVoiceCompare(assistant_, 1, part);
    // Without a core model the switching is skipped, but the compare message below is still sent.
    if (CoreModel* models = assistant_->getCoreModel()) {
        MultiParameterModel* multi = models->multi();
        if (assistant_->isStateMulti() || assistant_->isStateDemo()) {
            if (MultiParameterModel::PartNode* node =
                    multi != nullptr ? multi->part(part) : nullptr) {
                node->voice.enableUpdate(false);
            }
        } else if (assistant_->isStateVoice()) {
            if (multi != nullptr) {
                multi->enableUpdate(false);
            }
            if (ArpeggioParameterModel* arpeggio = models->arpeggio()) {
                arpeggio->enableUpdate(false);
            }
        }
        if (VoiceParameterModel* voice = models->voice(part)) {
            voice->enableUpdate(false);
        }
    }
    assistant_->getSendMessageTools()->sendSysExCompareMode(1);
}

void AdditionalVoicePartParam8Updater::finishComparing(unsigned int part) {
    // The state is not asked here, so the same three models are switched on even if the state has
    // changed since the comparison began.
    if (CoreModel* models = assistant_->getCoreModel()) {
        if (MultiParameterModel* multi = models->multi()) {
            multi->enableUpdate(true);
        }
        if (VoiceParameterModel* voice = models->voice(part)) {
            voice->enableUpdate(true);
        }
        if (ArpeggioParameterModel* arpeggio = models->arpeggio()) {
            arpeggio->enableUpdate(true);
        }
    }
    runVoiceCompare(assistant_, 0, part);
    assistant_->getSendMessageTools()->sendSysExCompareMode(0);
}

void AdditionalVoicePartParam8Updater::updateToStoreCompareFlag(unsigned int part,
                                                                unsigned char value) {
    // The flags start at 0, so a first 0 for a part sends nothing. The values 1, 1, 0 then send 1
    // and 0.
    if (part >= PartSum || value == lastStoreCompareFlag_[part]) {
        return;
    }
    lastStoreCompareFlag_[part] = value;
    assistant_->getSendMessageTools()->sendSysExCompareMode(value);
}

void AdditionalVoicePartParam8Updater::updateToSoloSwitch(unsigned int part) {
    CoreModel* models = assistant_->getCoreModel();
    VoiceParameterModel* voice =
        models != nullptr && part < PartSum ? models->voice(part) : nullptr;
    if (voice == nullptr) {
        return;
    }
    // Must stay alive through the whole loop: its destructor brings back the saved change origin.
    // It is set up after the early return, so a part without a voice leaves the origin untouched.
    DerivedChangeScope derived(assistant_);
    for (unsigned int e = 0; e < VoiceParameterModel::NormalElementSum; ++e) {
        if (VoiceParameterModel::ElementNode* element = voice->element(e)) {
            // Index 0 of each element block is repeated with its stored value; the solo value
            // itself is not passed on.
            resendElement<unsigned char>(element->param8, 0);
        }
    }
}

} // namespace CMA_vst_rack_qx
