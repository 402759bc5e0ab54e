#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

J5VIMemAPI_vst_rack_qx::LateSynchronizer::LateSynchronizer(J5VIMemAPI_vst_rack_qx* api)
    : memApi(api) {
    // The changes that follow are not sent one by one.
    memApi->MAPI_setStopSendMidi(true);
}

J5VIMemAPI_vst_rack_qx::LateSynchronizer::~LateSynchronizer() {
    memApi->MAPI_setStopSendMidi(false);
    if (!pending || memApi->onlineState() != 2)
        return;
    memApi->MAPI_emitWaitBulk(true);
    // The solo and mute settings go first, as single parameter changes.
    memApi->MAPI_parameterChangeSend(J5VEditorMidi_vst_rack_qx::kSoloAdrs);
    memApi->MAPI_parameterChangeSend(J5VEditorMidi_vst_rack_qx::kMuteAdrs);
    memApi->MAPI_abortBulk();
    memApi->MAPI_prepareBulk(Bulk::CurrentMode);
    memApi->MAPI_sendNextBulk();
}
