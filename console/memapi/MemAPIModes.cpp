#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/types/VstIVstConnect.h"

VSTHostType::HostType J5VIMemAPI_vst_rack_qx::MAPI_getVSTHostType() const {
    return m_vstConnect ? m_vstConnect->getVSTHostType() : VSTHostType::kHostTypeNone;
}
