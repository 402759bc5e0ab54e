/*
 * Carries out changes of the multi's editing state, with one handler per index chosen in
 * execUpdate. Selecting a part and switching solo are linked: both end in the solo message when
 * solo is on, and the solo handler has the part switches sent again first. The compare handlers
 * work on transitions instead of values, so they remember the last value seen in lastMode_ and
 * lastStoreCompareFlag_. Other indices of the block are ignored.
 */
#include "cma/send/additional/AdditionalMultiParam8Updater.h"

#include "cma/assistant/AssistantJobEvents.h"
#include "cma/jobs/JobPayload.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/additional/AdditionalUpdaterSupport.h"
#include "cma/send/additional/BlockResend.h"

namespace CMA_vst_rack_qx {

void AdditionalMultiParam8Updater::execUpdate(Part* block, const unsigned char& value,
                                              unsigned int index) {
    switch (index) {
    case ADD::Multi_CurrentSelectPart:
        updateToCurrentSelectPart(block, value);
        break;
    case ADD::Multi_ModeEditCompare:
        updateToModeEditCompare(value);
        break;
    case ADD::Multi_StoreCompareFlag:
        updateToStoreCompareFlag(value);
        break;
    case ADD::Multi_SoloSwitch:
        updateToSoloSwitch(block, value);
        break;
    default:
        break;
    }
}

void AdditionalMultiParam8Updater::updateToCurrentSelectPart(Part* block, unsigned char value) {
    sendMessageToNormal(block, value, ADD::Multi_CurrentSelectPart);
    // The selection is sent first, then the solo message for the new part. updateToSoloSwitch
    // reads the part back from the block, so the block must already hold the new selection when
    // this runs.
    if (storedValue(block, ADD::Multi_SoloSwitch) == 1) {
        updateToSoloSwitch(block, 1);
    }
}

void AdditionalMultiParam8Updater::updateToModeEditCompare(unsigned char value) {
    const bool multiOrDemo = assistant->isStateMulti() || assistant->isStateDemo();
    SendMessageTools* tools = assistant->getSendMessageTools();
    // The compare job runs inside the post: entering before the models stop taking values,
    // leaving after they take them again.
    auto compareJob = [this](unsigned char mode) {
        // The payload is a local object, which suffices because the job is finished by the time
        // the post returns.
        EvtSrv_vst_rack_qx::MemoryHolder payload(JobEventPayloadSize);
        writeJobPayload(EvtTyp_RecallCompareOfMulti, payload, {mode});
        postAssistantJob(assistant, EvtTyp_RecallCompareOfMulti, payload);
    };
    // Only the two moves between edited and comparing act; any other pair of values, a repeat
    // included, is just recorded.
    if (lastMode_ == EditFlag_On && value == EditFlag_Compare) {
        if (multiOrDemo) {
            compareJob(1);
            tools->sendSysExCompareMode(1);
        }
        // Done in every state, while the job and the compare message are limited to the multi and
        // demo states.
        enableComparedModels(false);
    } else if (lastMode_ == EditFlag_Compare && value == EditFlag_On) {
        enableComparedModels(true);
        if (multiOrDemo) {
            compareJob(0);
            tools->sendSysExCompareMode(0);
        }
    }
    // Must stay last, because both tests above compare the new value with the previous one.
    lastMode_ = value;
}

// Each call sets the same state on all of these models, so entering and leaving compare mode must
// come in pairs or they stay closed to incoming values. Models that are absent are passed over.
void AdditionalMultiParam8Updater::enableComparedModels(bool on) {
    CoreModel* models = assistant->getCoreModel();
    if (models == nullptr) {
        return;
    }
    if (MultiParameterModel* multi = models->multi()) {
        multi->enableUpdate(on);
    }
    for (unsigned int p = 0; p < AdditionalParameterModel::PartSum; ++p) {
        if (VoiceParameterModel* voice = models->voice(p)) {
            voice->enableUpdate(on);
        }
    }
    if (ArpeggioParameterModel* arpeggio = models->arpeggio()) {
        arpeggio->enableUpdate(on);
    }
}

void AdditionalMultiParam8Updater::updateToStoreCompareFlag(unsigned char value) {
    // Drops repeats: from the start value 0, the sequence 1, 1, 0 sends two messages, and a first
    // 0 sends none.
    if (value == lastStoreCompareFlag_) {
        return;
    }
    lastStoreCompareFlag_ = value;
    assistant->getSendMessageTools()->sendSysExCompareMode(value);
}

void AdditionalMultiParam8Updater::updateToSoloSwitch(Part* block, unsigned char solo) {
    // Stays 0 outside the voice, multi and demo states: no part switch is sent again then, but the
    // solo message below still goes out.
    unsigned int heard = 0;
    if (assistant->isStateVoice()) {
        heard = 1;
    } else if (assistant->isStateMulti() || assistant->isStateDemo()) {
        heard = AdditionalParameterModel::PartSum;
    }
    CoreModel* models = assistant->getCoreModel();
    if (MultiParameterModel* multi = models != nullptr ? models->multi() : nullptr) {
        // Limited to the loop's block, so the solo message that follows is not itself treated as a
        // derived change.
        DerivedChangeScope derived(assistant);
        for (unsigned int p = 0; p < heard; ++p) {
            if (MultiParameterModel::PartNode* node = multi->part(p)) {
                resendElement<unsigned char>(node->param8, 0);
            }
        }
    }
    // Two data bytes: solo, then the selected part.
    const unsigned char selected = storedValue(block, ADD::Multi_CurrentSelectPart);
    // Solo sits in bit 7, above the seven bits of the part, so that each lands in its own data
    // byte: solo on with part 5 gives 0x85, sent as 1 and 5.
    const auto soloAndPart = static_cast<unsigned char>((solo != 0 ? 0x80 : 0) | (selected & 0x7F));
    sendMessageToNormal(block, soloAndPart, ADD::Multi_SoloSwitch);
}

} // namespace CMA_vst_rack_qx
