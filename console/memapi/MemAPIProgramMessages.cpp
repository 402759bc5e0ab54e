#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QEventLoop>

namespace {

using namespace EditorValues;
using namespace J5VEditorMidi_vst_rack_qx;

constexpr int kPartCount = 16;
constexpr int kArpeggioSlots = 5;
// How long the editor waits for the instrument's answer to its voice change, and how long an
// echo of it counts as one.
constexpr int kVoiceChangeWaitMs = 5000;

constexpr short kMultiPartVoice = 45;
constexpr short kBankSelectMsb = 1;
constexpr short kBankSelectLsb = 2;
constexpr short kProgramNumber = 3;
constexpr short kArpeggioPartParam16 = 54;

// The multi numbers of the three multi kinds start at these indexes of the job assistant.
constexpr int kMultiIndexBase[] = {0, 128, 256};

bool validPart(int part) {
    return part >= 0 && part < kPartCount;
}

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::writeToInstrument(MessageSuperClass& message,
                                                  const Address& address) {
    if (!MAPI_prefs())
        return E_FAIL;
    message.setDeviceNumber(preference(kPrefDeviceNumberId, 0));
    message.setAddress(address);
    return MAPI_writeMIDI(message.data(), message.size());
}

HRESULT
J5VIMemAPI_vst_rack_qx::writeParameterChangeRequest(const Address& address,
                                                    std::initializer_list<unsigned char> data) {
    CParameterChangeRequest message;
    for (unsigned char byte : data)
        message.insertData(byte);
    return writeToInstrument(message, address);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_voiceChange(int part, unsigned msb, unsigned lsb,
                                                 unsigned number, bool wait, bool force) {
    if (!validPart(part))
        return E_INVALIDARG;
    {
        QMutexLocker lock(&m_update.voiceChangeMutex);
        m_update.voiceChangePending[part] = true;
    }
    const bool offline = onlineState() != kOnlineInStep;
    const auto setModel = [&] {
        const unsigned values[] = {msb, lsb, number};
        const short params[] = {kBankSelectMsb, kBankSelectLsb, kProgramNumber};
        for (int i = 0; i < 3; ++i)
            MAPI_setIndParam(kMultiPartVoice, params[i], static_cast<short>(part),
                             static_cast<int>(values[i]), ~0u, IMemAPI::kPostNotify);
    };
    HRESULT result = S_OK;
    if (!force && (offline || m_stopSendMidi)) {
        setModel();
    } else {
        if (!MAPI_prefs())
            return E_FAIL;
        const auto p = static_cast<unsigned char>(part);
        const Address addresses[] = {m_voiceMode ? kVoiceModeVoiceBankMSBAdrs.withMiddle(p)
                                                 : kMultiModeVoiceBankMSBAdrs.withMiddle(p),
                                     m_voiceMode ? kVoiceModeVoiceBankLSBAdrs.withMiddle(p)
                                                 : kMultiModeVoiceBankLSBAdrs.withMiddle(p),
                                     m_voiceMode ? kVoiceModeVoiceNumberAdrs.withMiddle(p)
                                                 : kMultiModeVoiceNumberAdrs.withMiddle(p)};
        const unsigned values[] = {msb, lsb, number};
        for (int i = 0; i < 3; ++i)
            result = writeParameterChangeRequest(addresses[i],
                                                 {static_cast<unsigned char>(values[i] & 0xFF)});
        // The write went nowhere useful; the model still follows.
        if (force && offline)
            setModel();
    }
    // The part's voice becomes the slot's as the editor's library holds it (in step too: the
    // instrument plays its own voice of the slot, the editor its library's), and so of the
    // slot's origin: a placeholder given to the part is still the editor's initial data.
    unsigned bank = 0;
    if (MAPI_getVoiceBankFromMSBLSB(msb, lsb, &bank) == S_OK)
        m_consent.partPlaysSlot(m_voiceMode, part, static_cast<int>(bank),
                                static_cast<int>(number));
    // The update path clears the pending flag and wakes the waiter when the voice arrives.
    if (wait)
        waitVoiceChange(part, kVoiceChangeWaitMs);
    return result;
}

HRESULT J5VIMemAPI_vst_rack_qx::receivePartVoiceSelect(int part, int length,
                                                       const unsigned char* bytes) {
    if (!validPart(part) || m_voiceMode)
        return MAPI_receiveMIDI(length, bytes);
    return receiveVoiceSelect(part, length, bytes);
}

HRESULT J5VIMemAPI_vst_rack_qx::receiveVoiceModeVoiceSelect(int length,
                                                            const unsigned char* bytes) {
    if (!m_voiceMode)
        return MAPI_receiveMIDI(length, bytes);
    // Voice mode's voice is the voice select of the first part.
    return receiveVoiceSelect(0, length, bytes);
}

HRESULT J5VIMemAPI_vst_rack_qx::receiveVoiceSelect(int part, int length,
                                                   const unsigned char* bytes) {
    // The model loads the selected voice while it takes the program number, under this lock.
    ApiLocker lock(*this);
    const std::uint32_t executed = m_update.voiceChangesExecuted[part];
    const HRESULT result = MAPI_receiveMIDI(length, bytes);
    // A select the model ignored or refused leaves the voice as it was; a transfer's own answers
    // bring the instrument's data, which the transfer accounts for. A run of other groups (the
    // user banks) brings no select: one meanwhile is the instrument's own.
    if (result != S_OK || m_update.voiceChangesExecuted[part] == executed ||
        (!isSyncReady() && !m_consent.runLeavesCurrent()))
        return result;
    partPlaysItsSelectedSlot(part);
    return result;
}

void J5VIMemAPI_vst_rack_qx::partPlaysItsSelectedSlot(int part) {
    const auto channel = static_cast<short>(part);
    unsigned bank = 0;
    if (MAPI_getVoiceBankFromMSBLSB(
            static_cast<unsigned>(readValue(kMultiPartVoice, kBankSelectMsb, channel)),
            static_cast<unsigned>(readValue(kMultiPartVoice, kBankSelectLsb, channel)),
            &bank) == S_OK)
        m_consent.partPlaysSlot(m_voiceMode, part, static_cast<int>(bank),
                                readValue(kMultiPartVoice, kProgramNumber, channel));
}

void J5VIMemAPI_vst_rack_qx::restartVoiceChangeTimer(int part) {
    if (!validPart(part))
        return;
    QMutexLocker lock(&m_update.voiceChangeMutex);
    m_update.automaticVoiceChange[part].start();
}

void J5VIMemAPI_vst_rack_qx::voiceChangeArrived(int part) {
    if (!validPart(part))
        return;
    QMutexLocker lock(&m_update.voiceChangeMutex);
    m_update.voiceChangePending[part] = false;
    m_update.voiceChangeDone[part].wakeOne();
    // A wait on the Qt thread ends in its own loop, whichever thread the voice arrived on.
    for (QEventLoop* loop : m_update.voiceChangeLoops[part])
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
}

bool J5VIMemAPI_vst_rack_qx::isExecuteVoiceChange(int part) {
    if (!validPart(part))
        return true;
    QMutexLocker lock(&m_update.voiceChangeMutex);
    QElapsedTimer& timer = m_update.automaticVoiceChange[part];
    if (!timer.isValid())
        return true;
    const qint64 elapsed = timer.elapsed();
    timer.invalidate();
    return elapsed > kVoiceChangeWaitMs;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_multiChange(unsigned type, unsigned number) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (type >= std::size(kMultiIndexBase) || !assistant)
        return E_FAIL;
    const int index = kMultiIndexBase[type] + static_cast<int>(number);
    if (!assistant->reflectPresetMulti(index, false))
        return E_FAIL;
    m_consent.presetMultiChosen();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioAssignTypeParam(unsigned slot, short* element,
                                                                short* param) {
    if (!element || !param)
        return E_FAIL;
    *element = kArpeggioPartParam16;
    if (slot >= kArpeggioSlots)
        return E_FAIL;
    *param = static_cast<short>(slot + 1);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_arpeggioChange(int part, int slot, unsigned value) {
    if (onlineState() != kOnlineInStep) {
        short element = 0;
        short param = 0;
        if (slot < 0 || !validPart(part) ||
            MAPI_getArpeggioAssignTypeParam(static_cast<unsigned>(slot), &element, &param) != S_OK)
            return E_FAIL;
        MAPI_setIndParam(element, param, static_cast<short>(part), static_cast<int>(value), ~0u,
                         IMemAPI::kPostNotify);
        return S_OK;
    }
    if (slot < 0 || slot >= kArpeggioSlots || !validPart(part))
        return E_FAIL;
    Address address = kMultiModeArpChangeAdrs.withMiddle(static_cast<unsigned char>(part));
    if (m_voiceMode)
        address = MAPI_getIndParam(DeviceAddresses::kVoiceCommon, DeviceAddresses::kVoiceType, 0,
                                   false, nullptr) != 0
                      ? kVoiceModeDrumArpChangeAdrs
                      : kVoiceModeNormArpChangeAdrs;
    address.low = static_cast<unsigned char>(address.low + 2 * slot);
    return writeParameterChangeRequest(address, {static_cast<unsigned char>((value >> 7) & 0x7F),
                                                 static_cast<unsigned char>(value & 0x7F)});
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendModeChange() {
    CParameterChange message;
    message.insertData(
        static_cast<unsigned char>(MAPI_getIndParam(kEditorState, kMode, 0, false, nullptr)));
    return writeToInstrument(message, kModeChangeAdrs);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendCompareAuditionRequest() {
    if (!MAPI_prefs())
        return E_FAIL;
    CParameterRequest message;
    // Whatever the write answered, the request was made.
    writeToInstrument(message, kCompareModeAdrs);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendQuickSetup(int value) {
    if (onlineState() != kOnlineInStep)
        return S_FALSE;
    return writeParameterChangeRequest(kQuickSetupAdrs, {static_cast<unsigned char>(value)});
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendAudioSetup(int value) {
    if (onlineState() != kOnlineInStep)
        return S_FALSE;
    return writeParameterChangeRequest(kAudioSetupAdrs, {static_cast<unsigned char>(value)});
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_sendMIDIReset(int channel) {
    if (MAPI_getVSTHostType() != VSTHostType::kHostTypeStandalone)
        return E_FAIL;
    MAPI_stopRecieveNoteOn(true);
    const auto status = static_cast<unsigned char>(0xB0 | (channel & 0x0F));
    // All sound off, then reset all controllers.
    const unsigned char allSoundOff[] = {status, 0x78, 0x00};
    const unsigned char resetControllers[] = {status, 0x79, 0x00};
    MAPI_writeMIDI(allSoundOff, 3);
    const HRESULT result = MAPI_writeMIDI(resetControllers, 3);
    MAPI_stopRecieveNoteOn(false);
    return result;
}
