#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "vst/plugin/VstIVstConnect.h"

// The port registry and the rescans join with the MIDI port preferences; until then no
// instance takes a port, so there is none to give back and no list to rescan.

// The instance stops waiting for a port; with no rescan to ask for, the other waiting
// instances stay waiting.
void J5VIMemAPI_vst_rack_qx::MAPI_releaseMidiPort() {
    removeFromGlMemAPIList();
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_doPortRescan() {
    return E_NOTIMPL;
}

void J5VIMemAPI_vst_rack_qx::MAPI_editorPartSyncMidiCh(unsigned int channel) {
    if (m_vstConnect)
        m_vstConnect->editorPartSyncMidiCh(channel);
}
