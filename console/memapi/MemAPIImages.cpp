#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

// The initialisation of the effects' bypass joins with the parameter groups; until then nothing
// changes.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initializeEffectBypass() {
    return E_NOTIMPL;
}
