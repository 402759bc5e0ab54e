#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"

namespace {

using namespace EditorValues;

constexpr int kPrefDeviceNumber = 0;

} // namespace

void J5VIMemAPI_vst_rack_qx::MAPI_setStopSendMidi(bool stop) {
    m_stopSendMidi = stop;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_parameterChangeSend(
    const J5VEditorMidi_vst_rack_qx::Address& address) {
    if (onlineState() != kOnlineInStep || !MAPI_prefs())
        return E_FAIL;
    // A parameter request of the instrument's own form: the model answers it with a parameter
    // change of its current value, which leaves through the send bridge.
    const auto device = static_cast<unsigned char>(preference(kPrefDeviceNumber, 0) & 0x0F);
    const unsigned char request[] = {
        0xF0,           0x43,        static_cast<unsigned char>(0x30 | device),
        0x7F,           0x03,        address.high,
        address.middle, address.low, 0xF7};
    return MAPI_receiveMIDI(static_cast<int>(sizeof request), request);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_receiveMIDI(int length, const void* data) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    return assistant && assistant->receiveMIDI(length, data) ? S_OK : E_FAIL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_receiveBulk(int length, const void* data) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    return assistant && assistant->receiveBulk(length, data) ? S_OK : E_FAIL;
}

// The mode message goes out with the program and mode messages; there is no MIDI output yet.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendModeChange() {
    return E_FAIL;
}
