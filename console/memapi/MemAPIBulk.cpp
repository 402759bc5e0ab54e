#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

// Bulk transfers run through the bulk assistant, which joins with the bulk transmission; until
// then nothing is queued or sent, and no transfer ever holds the synchronisation token.

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_prepareBulk(Bulk::BulkType) {
    return E_NOTIMPL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendNextBulk() {
    return E_NOTIMPL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_abortBulk() {
    return E_NOTIMPL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_waitBulk() {
    return E_NOTIMPL;
}
