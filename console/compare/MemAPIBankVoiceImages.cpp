#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/assistant/J5VRawData.h"
#include "console/maps/EditorValues.h"
#include "console/midi/CSynchronousBulkSender.h"

// Voices of the bank slots as the contents hold them: raw voice data, not model images. A voice
// written into a slot while the editor is in step with the instrument is queued for it; the
// caller sends the queue with MAPI_synchronousBulkSendStart.

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getBankVoiceParam(QByteArray& voice, VoiceBank::Bank bank,
                                                       int number) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    J5VRawData read;
    if (!assistant || !assistant->getBankVoiceParam(read, bank, number))
        return E_FAIL;
    voice = read.size > 0 ? QByteArray(reinterpret_cast<const char*>(read.data), read.size)
                          : QByteArray();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setBankVoiceParam(const char* name, QByteArray& voice,
                                                       VoiceBank::Bank bank, int number) {
    return copyBankVoice(name, voice, bank, number, SyncConsent::Holding::Musicians);
}

HRESULT J5VIMemAPI_vst_rack_qx::copyBankVoice(const char* name, QByteArray& voice,
                                              VoiceBank::Bank bank, int number,
                                              SyncConsent::Holding origin) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !name)
        return E_FAIL;
    J5VRawData data(voice.data(), static_cast<int>(voice.size()));
    if (!assistant->setBankVoiceParam(name, data, bank, number))
        return E_FAIL;
    m_consent.slotStored(bank, number, origin);
    if (onlineState() == EditorValues::kOnlineInStep && m_bulkSender &&
        !SyncConsent::mustAsk(origin))
        m_bulkSender->prepare(bank, number);
    return S_OK;
}
