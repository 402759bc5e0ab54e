#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/ports/CAsyncManager.h"
#include "vst/plugin/VstIVstConnect.h"

// The editor port is connected when the editor host associated its port pair (or, with the
// asynchronous port type, when that port is open).
//
// The port registry and the rescans join with the MIDI port preferences; until then no
// instance takes a port, so there is none to give back and no list to rescan.

// The instance stops waiting for a port; with no rescan to ask for, the other waiting
// instances stay waiting.
void J5VIMemAPI_vst_rack_qx::MAPI_releaseMidiPort() {
    removeFromGlMemAPIList();
}

bool J5VIMemAPI_vst_rack_qx::MAPI_isEditorPortConnection() {
    constexpr int kAsyncPortType = 2;
    if (portType() == kAsyncPortType)
        return m_asyncManager && m_asyncManager->isOpenDevPort();
    ApiLocker lock(*this);
    return m_editorProxy != nullptr;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_doPortRescan() {
    return E_NOTIMPL;
}

void J5VIMemAPI_vst_rack_qx::MAPI_editorPartSyncMidiCh(unsigned int channel) {
    if (m_vstConnect)
        m_vstConnect->editorPartSyncMidiCh(channel);
}
