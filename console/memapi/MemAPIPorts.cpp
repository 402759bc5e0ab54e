#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/types/VstIVstConnect.h"

void J5VIMemAPI_vst_rack_qx::MAPI_editorPartSyncMidiCh(unsigned int channel) {
    if (m_vstConnect)
        m_vstConnect->editorPartSyncMidiCh(channel);
}
