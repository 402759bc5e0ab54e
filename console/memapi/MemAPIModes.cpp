#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "vst/plugin/VstIVstConnect.h"

VSTHostType::HostType J5VIMemAPI_vst_rack_qx::MAPI_getVSTHostType() const {
    return m_vstConnect ? m_vstConnect->getVSTHostType() : VSTHostType::None;
}

// The switch between voice and multi mode, with the data each mode keeps while the other is
// active, joins with the mode handling; until then the editor stays in multi mode.
bool J5VIMemAPI_vst_rack_qx::changeMode(Mode::Mode) {
    return false;
}

void J5VIMemAPI_vst_rack_qx::clearAllModeParamBuffer() {
    clearSavedEditFlags();
}
