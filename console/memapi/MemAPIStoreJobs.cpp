#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/vocabulary/DeviceAddresses.h"

namespace {

using namespace EditorValues;
using namespace J5VEditorMidi_vst_rack_qx;

constexpr int kPartCount = 16;
constexpr int kAudioInputCount = 2;

// The bank-select value (MSB x 65536 + LSB x 256) of each voice bank; 0 for the GM bank.
constexpr unsigned int kBankSelect[] = {0x3F0000, 0x3F0100, 0x3F0200, 0x3F0300, 0x3F0400, 0x3F0500,
                                        0x3F0600, 0x3F0700, 0x3F0800, 0x3F0900, 0x3F0A00, 0x000000,
                                        0x7F0000, 0x3F2000, 0x3F2800, 0x3F3C00};

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::storeCommand(const Address& address, short editFlag) {
    if (onlineState() != kOnlineInStep)
        return S_OK;
    if (!MAPI_prefs())
        return E_FAIL;
    CParameterChange store;
    const HRESULT result = writeToInstrument(store, address);
    MAPI_setIndParam(kEditFlag, editFlag, 0, 0, ~0u, IMemAPI::kPostNotify);
    return result;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_storeSystem() {
    return storeCommand(kSystemStoreAdrs, kEditFlagGlobal);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_storeCurrentMulti() {
    if (onlineState() != kOnlineInStep)
        return S_OK;
    const HRESULT result = storeCommand(kCurrentMultiStoreAdrs, kEditFlagMulti);
    // The stored mixing becomes the compare reference.
    if (result != E_FAIL)
        MAPI_initialMultiParam();
    return result;
}

void J5VIMemAPI_vst_rack_qx::userVoiceStored(int part, VoiceBank::Bank bank, int number) {
    // Offline the musician puts the part's voice into the slot: it is theirs. In step the
    // instrument stores its own voice of the part there as well, which the editor's copy equals
    // only where the part holds the instrument's or the musician's data: the slot holds the part's
    // origin, so a stand-in the part played asks before it replaces the instrument's. The other
    // slots hold what they held.
    if (onlineState() == kOnlineInStep)
        m_consent.slotStoredFromPart(m_voiceMode, part, bank, number);
    else
        m_consent.slotStored(bank, number);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_storeMixVoice(int part, VoiceBank::Bank bank, int number) {
    // A slot past its bank would make a voice no document or instrument can hold.
    if (!VoiceBank::storableSlot(bank, number, true))
        return E_FAIL;
    if (J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant()) {
        ApiLocker lock(*this);
        if (assistant->storeMixVoice(part, bank, number))
            userVoiceStored(part, bank, number);
    }
    const auto index = static_cast<unsigned int>(bank);
    if (index >= std::size(kBankSelect))
        return E_FAIL;
    const unsigned int select = kBankSelect[index];
    // The part plays the slot it was stored into.
    return MAPI_voiceChange(part, select >> 16, (select >> 8) & 0xFF, static_cast<unsigned>(number),
                            true, false);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_storeVoice(VoiceBank::Bank bank, int number) {
    if (!VoiceBank::storableSlot(bank, number, false))
        return E_FAIL;
    if (J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant()) {
        ApiLocker lock(*this);
        if (assistant->storeVoice(bank, number))
            userVoiceStored(0, bank, number);
    }
    const auto index = static_cast<unsigned int>(bank);
    if (index >= std::size(kBankSelect))
        return E_FAIL;
    const unsigned int select = kBankSelect[index];
    return MAPI_voiceChange(0, select >> 16, (select >> 8) & 0xFF, static_cast<unsigned>(number),
                            true, false);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_renameUserVoice(int part, VoiceBank::Bank bank, int number,
                                                     const QString& name) {
    constexpr short kVoiceName = 1;
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    unsigned msb = 0;
    unsigned lsb = 0;
    if (!assistant || part < 0 || part >= kPartCount || number < 0 ||
        MAPI_getVoiceMSBLSBFromBank(static_cast<unsigned>(bank), &msb, &lsb) != S_OK)
        return E_FAIL;
    const auto slot = static_cast<unsigned>(number);
    if (MAPI_voiceChange(part, msb, lsb, slot, true, false) < 0)
        return E_FAIL;
    MAPI_setStringParam(DeviceAddresses::kVoiceCommon, kVoiceName, static_cast<short>(part), name);
    {
        // Stored without userVoiceStored: a renamed voice of the editor's initial data is still
        // that, and a later send asks before it replaces the instrument's voice in the slot.
        ApiLocker lock(*this);
        const bool stored = m_voiceMode ? assistant->storeVoice(bank, number)
                                        : assistant->storeMixVoice(part, bank, number);
        if (!stored)
            return E_FAIL;
    }
    // The part plays the slot it was stored into.
    return MAPI_voiceChange(part, msb, lsb, slot, true, false);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_mixInit(bool all, bool gm, bool common, bool* parts,
                                             bool* audioInputs, bool setOutputSelect,
                                             bool fromTemplate, int templateNumber) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return E_FAIL;
    const bool done = fromTemplate ? assistant->reflectInitialMulti(templateNumber, false)
                                   : assistant->mixInit(all, gm, common, parts, audioInputs);
    if (!done)
        return E_FAIL;
    const auto partSelected = [&](int part) { return all || (parts && parts[part]); };
    const auto inputSelected = [&](int input) {
        return all || (audioInputs && audioInputs[input]);
    };
    if (setOutputSelect) {
        for (int part = 0; part < kPartCount; ++part)
            if (partSelected(part))
                setOutputSelectHBUS(part, true);
        for (int input = 0; input < kAudioInputCount; ++input)
            if (inputSelected(input))
                setOutputSelectHBUS(input, false);
    }
    MAPI_initialMultiParam();
    for (int part = 0; part < kPartCount; ++part)
        if (partSelected(part))
            MAPI_setIndParam(kEditFlag, kEditFlagVoice, static_cast<short>(part), 0, ~0u,
                             IMemAPI::kPostNotify);
    MAPI_flushUndoBuffers();
    if (onlineState() == kOnlineInStep) {
        // The many changes go to the instrument once, as one bulk transfer; of an initialisation
        // by choice, only what was initialised: the multi's run, which carries the common
        // settings, the audio inputs and the parts' settings (the others as the instrument holds
        // them), and the chosen parts' voices. The other voices and the mixing voices stay as
        // the instrument holds them.
        LateSynchronizer late(this);
        if (!fromTemplate) {
            SyncConsent::Parts chosen;
            for (int part = 0; part < kPartCount; ++part)
                chosen.set(static_cast<std::size_t>(part), partSelected(part));
            late.onlyMultiPieces(
                all || common || chosen.any() || inputSelected(0) || inputSelected(1), chosen);
        }
    }
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::afterVoiceInit(int part) {
    MAPI_setIndParam(kEditFlag, kEditFlagVoice, static_cast<short>(part), 0, ~0u,
                     IMemAPI::kPostNotify);
    MAPI_flushUndoBuffers();
    MAPI_initialVoiceParam(part);
    if (onlineState() == kOnlineInStep) {
        LateSynchronizer late(this);
    }
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_voiceInitNormal(int part, bool all, bool withWave, bool common,
                                                     bool* elements) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !assistant->voiceInitNormal(part, all, withWave, common, elements))
        return E_FAIL;
    return afterVoiceInit(part);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_voiceInitDrum(int part, bool all, bool withWave, bool common,
                                                   bool* keys) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || !assistant->voiceInitDrum(part, all, withWave, common, keys))
        return E_FAIL;
    return afterVoiceInit(part);
}
