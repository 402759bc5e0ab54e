#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/ports/CAsyncManager.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/types/VstIVstConnect.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/TMIDIProxyInOut.h"

#include <vector>

namespace {

using namespace EditorValues;
using namespace J5VEditorMidi_vst_rack_qx;

constexpr int kChannelPort = 0;
constexpr int kEditorPort = 1;

// A parameter change, request or change with request (1n, 3n, 4n) at a mode address: the
// instrument answers it with a mode change that the receiver must recognise as the echo.
bool isModeMessage(const unsigned char* bytes, int length) {
    if (length < 9 || bytes[0] != 0xF0 || bytes[1] != 0x43)
        return false;
    const int type = bytes[2] >> 4;
    if (type != 1 && type != 3 && type != 4)
        return false;
    if (bytes[3] != 0x7F || (bytes[4] != 0x03 && bytes[4] != 0x0B))
        return false;
    const Address address{bytes[5], bytes[6], bytes[7]};
    return address == kModeChangeAdrs || address == kModeWithoutChangeAdrs;
}

// The store-to-flash bulk dump, which still leaves while the memory API closes down so that the
// instrument keeps what it received.
bool isStoreToFlash(const unsigned char* bytes, int length) {
    return CBulkDump::isBulkDump(length, bytes) && bytes[7] == kStoreToFlashAdrs.high &&
           bytes[8] == kStoreToFlashAdrs.middle && bytes[9] == kStoreToFlashAdrs.low;
}

// Whole system-exclusive messages of seven-bit data: each from its F0 to its F7, nothing
// between them. A byte above 127 inside one would reach the instrument as a status byte that
// ends the message there and starts another (an FF resets the instrument), so a message that
// holds one is not sent at all, whatever the model it came from holds.
bool isSevenBitSysEx(const unsigned char* bytes, int length) {
    bool inside = false;
    for (int i = 0; i < length; ++i) {
        const unsigned char byte = bytes[i];
        if (byte == 0xF0 && !inside)
            inside = true;
        else if (byte == 0xF7 && inside)
            inside = false;
        else if (byte > 0x7F || !inside)
            return false;
    }
    return !inside;
}

} // namespace

int J5VIMemAPI_vst_rack_qx::portType() const {
    return preference(
        PortPreferenceIds::forHost(MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone)
            .portType,
        0);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_writeMIDI(const void* data, int length) const {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (!bytes || length <= 0)
        return E_FAIL;
    if (MAPI_closingDown(false) == S_OK && !isStoreToFlash(bytes, length))
        return E_FAIL;
    if (m_stopSendMidi)
        return S_FALSE;
    ApiLocker lock(*this);
    bool written = false;
    if (bytes[0] != 0xF0) {
        if (MAPI_getVSTHostType() == VSTHostType::kHostTypeDAW) {
            if (m_vstConnect) {
                m_vstConnect->writeMidi(data, length);
                written = true;
            }
        } else {
            written = midiProxy && midiProxy->write(length, data);
        }
        return written ? S_OK : E_FAIL;
    }
    if (!isSevenBitSysEx(bytes, length)) {
        qWarning("A system-exclusive message of %d bytes with a byte above 127 was not sent",
                 length);
        return E_FAIL;
    }
    if (m_midiReceive && isModeMessage(bytes, length))
        m_midiReceive->modechangeCountInc();
    if (!MAPI_prefs())
        return E_FAIL;
    // Counted before it goes: the acknowledge can come back before the write returns.
    const bool bulkDump = m_midiReceive && CBulkDump::isBulkDump(length, bytes);
    if (bulkDump)
        m_midiReceive->bulkDumpWritten();
    if (portType() == kAsyncPortType)
        written = m_asyncManager && m_asyncManager->output(bytes, length);
    else
        written = m_editorProxy && m_editorProxy->write(length, data);
    if (bulkDump && !written)
        m_midiReceive->acknowledgeSettled();
    return written ? S_OK : E_FAIL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_readMIDIFromPort(int port, const void* data, int length,
                                                      bool withoutStatus, bool channelMessage) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (!bytes || length <= 0 || MAPI_closingDown(false) == S_OK)
        return E_FAIL;
    QReadLocker gate(&m_inputGate);
    if (m_inputClosed)
        return E_FAIL;
    if (port == kChannelPort && channelMessage) {
        const int status = bytes[0] & 0xF0;
        if (length < 3 || (status != 0x80 && status != 0x90) || !m_receiveThread)
            return E_FAIL;
        m_receiveThread->enqueue(bytes, 3);
        return S_OK;
    }
    if (port != kEditorPort || channelMessage || !m_midiReceive || !m_receiveThread ||
        !m_preReceiveThread)
        return E_FAIL;
    if (!withoutStatus) {
        m_preReceiveThread->enqueue(bytes, length);
        m_receiveThread->enqueue(bytes, length);
        return S_OK;
    }
    std::vector<unsigned char> message(static_cast<std::size_t>(length) + 1);
    message[0] = 0xF0;
    std::copy(bytes, bytes + length, message.begin() + 1);
    m_preReceiveThread->enqueue(message.data(), length + 1);
    m_receiveThread->enqueue(message.data(), length + 1);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs,
                                               int index, IClientServices* services) {
    ApiLocker lock(*this);
    if (services)
        clientServices = services;
    if (index != kChannelPort && index != kEditorPort)
        return E_INVALIDARG;
    (index == kChannelPort ? midiProxy : m_editorProxy) = proxy;
    if (proxy)
        proxy->setReceiveChannelMessages(index == kChannelPort);
    preferences = prefs;
    return S_OK;
}

TMIDIProxyInOut* J5VIMemAPI_vst_rack_qx::MAPI_ioProxy(int index) const {
    if (index == kChannelPort)
        return midiProxy;
    return index == kEditorPort ? m_editorProxy : nullptr;
}

void J5VIMemAPI_vst_rack_qx::MAPI_setStopSendMidi(bool stop) {
    m_stopSendMidi = stop;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_parameterChangeSend(const Address& address) {
    if (onlineState() != kOnlineInStep || !MAPI_prefs())
        return E_FAIL;
    // A parameter request of the instrument's own form: the model answers it with a parameter
    // change of its current value, which leaves through the send bridge.
    CParameterRequest request;
    request.setDeviceNumber(preference(kPrefDeviceNumberId, 0));
    request.setAddress(address);
    return MAPI_receiveMIDI(request.size(), request.data());
}

// The model assistant handles one message at a time: a message handed in here (a request the
// editor answers itself, a sync step) waits while the receive thread handles the instrument's.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_receiveMIDI(int length, const void* data) {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    return assistant && assistant->receiveMIDI(length, data) ? S_OK : E_FAIL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_receiveBulk(int length, const void* data) {
    ApiLocker lock(*this);
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    return assistant && assistant->receiveBulk(length, data) ? S_OK : E_FAIL;
}
