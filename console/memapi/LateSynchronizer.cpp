#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

namespace {

std::optional<SyncConsent::MultiImages> multiImagesOf(J5VIMemAPI_vst_rack_qx& api) {
    SyncConsent::MultiImages images;
    J5VAssistant_vst_rack_qx* assistant = api.MAPI_getJ5VAssistant();
    if (api.isVoiceMode() || !assistant || !assistant->multiImages(images))
        return std::nullopt;
    return images;
}

} // namespace

J5VIMemAPI_vst_rack_qx::LateSynchronizer::LateSynchronizer(J5VIMemAPI_vst_rack_qx* api)
    : memApi(api) {
    // The changes that follow are not sent one by one.
    memApi->MAPI_setStopSendMidi(true);
}

void J5VIMemAPI_vst_rack_qx::LateSynchronizer::onlyWhatChanges(int part) {
    before = multiImagesOf(*memApi);
    target = part;
}

bool J5VIMemAPI_vst_rack_qx::LateSynchronizer::end() {
    if (ended)
        return false;
    ended = true;
    memApi->MAPI_setStopSendMidi(false);
    if (!pending || memApi->onlineState() != 2)
        return false;
    // In step, the instrument held what the editor held before: the pieces that changed are
    // all it lacks, but for the target part, which it may have been given other data of (a pick
    // auditioned). A mode change meanwhile leaves nothing to compare: the whole mode goes.
    if (before) {
        if (const std::optional<SyncConsent::MultiImages> now = multiImagesOf(*memApi)) {
            const bool targeted = target >= 0 && target < SyncConsent::kParts;
            bool multiRun = targeted || now->common != before->common;
            SyncConsent::Parts voices;
            if (targeted)
                voices.set(static_cast<std::size_t>(target));
            for (std::size_t part = 0; part < SyncConsent::kParts; ++part) {
                multiRun = multiRun || now->partSettings[part] != before->partSettings[part];
                voices.set(part, voices.test(part) || now->voices[part] != before->voices[part]);
            }
            onlyMultiPieces(multiRun, voices);
        }
    }
    // The transfer reads the model as it goes: a document opened or made new under it would go
    // to the instrument in part (its parts, its emptied mixing voices). It holds the token, which
    // its end gives back; a transfer already holding it hands it on.
    if (memApi->MAPI_trySetSyncReadyFlag())
        memApi->MAPI_resetSyncReadyFlagByBulkEnd();
    memApi->MAPI_emitWaitBulk(true);
    // The solo and mute settings go first, as single parameter changes.
    memApi->MAPI_parameterChangeSend(J5VEditorMidi_vst_rack_qx::kSoloAdrs);
    memApi->MAPI_parameterChangeSend(J5VEditorMidi_vst_rack_qx::kMuteAdrs);
    memApi->MAPI_abortBulk();
    const bool multiPieces = pieces.chosen && !memApi->isVoiceMode();
    const bool prepared = (multiPieces ? memApi->prepareMultiPieces(pieces.common, pieces.parts)
                                       : memApi->MAPI_prepareBulk(Bulk::CurrentMode)) == S_OK;
    if (prepared && memApi->MAPI_sendNextBulk() == S_OK)
        return true;
    // Nothing went out: no end will give the token back.
    J5VQObject* qself = memApi->qself();
    if (qself && qself->isResetSyncReadyAtBulkEnd()) {
        qself->setResetSyncReadyAtBulkEnd(false);
        memApi->MAPI_resetSyncReadyFlag();
    }
    memApi->MAPI_emitWaitBulk(false);
    return false;
}
