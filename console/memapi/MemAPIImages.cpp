#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

// Compare images and the initial images taken at start join with compare; until then no image is
// taken and nothing changes.

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_cancelCompare() {
    return E_NOTIMPL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initialMultiParam() {
    return E_NOTIMPL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initialVoiceParam(int) {
    return E_NOTIMPL;
}
