#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/qt/J5VQObject_vst_rack_qx.h"

J5VIMemAPI_vst_rack_qx::LateSynchronizer::LateSynchronizer(J5VIMemAPI_vst_rack_qx* api)
    : memApi(api) {
    // The changes that follow are not sent one by one.
    memApi->MAPI_setStopSendMidi(true);
}

J5VIMemAPI_vst_rack_qx::LateSynchronizer::~LateSynchronizer() {
    memApi->MAPI_setStopSendMidi(false);
    if (!pending || memApi->onlineState() != 2)
        return;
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
        return;
    // Nothing went out: no end will give the token back.
    J5VQObject* qself = memApi->qself();
    if (qself && qself->isResetSyncReadyAtBulkEnd()) {
        qself->setResetSyncReadyAtBulkEnd(false);
        memApi->MAPI_resetSyncReadyFlag();
    }
    memApi->MAPI_emitWaitBulk(false);
}
