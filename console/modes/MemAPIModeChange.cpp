#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/PreferenceIds.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/project/SharedModelImages.h"
#include "console/qt/BusyCursor.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "genericeditor/IPrefsQuery.h"

#include <iterator>

namespace {

using namespace EditorValues;
constexpr int kParts = ImageSets::kPartCount;
// The bank select of the first preset voice bank.
constexpr unsigned kStartVoiceMsb = 63;
constexpr unsigned kStartVoiceLsb = 0;
constexpr unsigned kStartVoiceNumber = 0;
// The output select of a part and of an audio input.
constexpr short kPartOutputSelect = 24;
constexpr short kInputOutputSelect = 7;
// The document's edit flags that a mode change keeps, in the order they are written back.
constexpr short kKeptEditFlags[] = {kEditFlagAll, kEditFlagGlobal, kEditFlagMulti, kEditFlagVst};

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setModeFromPreferences() {
    if (!MAPI_prefs())
        return E_FAIL;
    const Mode::Mode mode = preference(kPrefMultiMode, 0) != 0 ? Mode::Multi : Mode::Voice;
    if (readValue(kEditorState, kMode, 0) == mode)
        return S_OK;
    writeEditorValue(kEditorState, kMode, 0, mode);
    return changeMode(mode) ? S_OK : E_FAIL;
}

bool J5VIMemAPI_vst_rack_qx::changeMode(Mode::Mode mode) {
    ApiLocker lock(*this);
    m_modeChanging = true;
    bool result = false;
    if (J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant()) {
        BusyCursor busy;
        if (m_qself)
            emit m_qself->modeChanging(true);
        const bool stoppedHere = !m_stopSendMidi;
        if (stoppedHere)
            MAPI_setStopSendMidi(true);
        MAPI_setUpdatesEnabled(false);
        result = m_voiceMode == (mode == Mode::Voice) || switchMode(mode, *assistant);
        MAPI_setUpdatesEnabled(true);
        if (stoppedHere)
            MAPI_setStopSendMidi(false);
        if (m_qself)
            emit m_qself->modeChanging(false);
    }
    m_modeChanging = false;
    return result;
}

bool J5VIMemAPI_vst_rack_qx::switchMode(Mode::Mode mode, J5VAssistant_vst_rack_qx& assistant) {
    const bool toVoice = mode == Mode::Voice;
    // The data of the mode that is left wait for its return.
    {
        ApiLocker lock(*this);
        if (toVoice) {
            m_images.savedMultiModeValid = readMultiSet(m_images.savedMultiMode) == S_OK;
            for (int part = 0; part < kParts; ++part)
                m_savedMultiEditFlags[part] = readValue(kEditFlag, kEditFlagVoice, part);
        } else {
            m_images.savedVoiceModeValid = readVoiceModeSet(m_images.savedVoiceMode) == S_OK;
            m_savedVoiceEditFlag = readValue(kEditFlag, kEditFlagVoice, 0);
        }
    }
    int keptFlags[std::size(kKeptEditFlags)];
    for (std::size_t flag = 0; flag < std::size(kKeptEditFlags); ++flag)
        keptFlags[flag] = readValue(kEditFlag, kKeptEditFlags[flag], 0);

    std::shared_ptr<const SharedModelImages> kept;
    {
        ApiLocker lock(*this);
        if (m_keptForMode == mode)
            kept = m_keptThroughModeChange;
        m_keptThroughModeChange.reset();
    }

    setVoiceModeMaps(toVoice);
    const bool result = assistant.changeMode(mode);

    bool restored = false;
    {
        ApiLocker lock(*this);
        if (!toVoice && m_images.savedMultiModeValid) {
            m_images.savedMultiModeValid = false;
            restored = writeMultiSet(m_images.savedMultiMode, true) == S_OK;
        } else if (!toVoice) {
            initializeModeParam();
            readMultiSet(m_images.multiInitial);
            for (int part = 0; part < kParts; ++part)
                MAPI_initialVoiceParam(part);
            // The mode's initial data, for the consent to tell a document's pieces of it.
            m_consent.initialDataOf(consentImages(false, false));
        } else if (m_images.savedVoiceModeValid) {
            m_images.savedVoiceModeValid = false;
            restored = writeVoiceModeSet(m_images.savedVoiceMode, true) == S_OK;
        } else {
            initializeModeParam();
            MAPI_initialVoiceParam(0);
            m_consent.initialDataOf(consentImages(true, false));
        }
        // A document's own values stand over the reset of the change to its mode.
        if (kept)
            kept->putBack(assistant.modelAssistant());
    }

    refreshVoiceModeLeaves();
    checkSelectedBank();

    const int parts = toVoice ? 1 : kParts;
    for (int part = 0; part < parts; ++part) {
        const unsigned int saved = toVoice ? m_savedVoiceEditFlag : m_savedMultiEditFlags[part];
        writeEditorValue(kEditFlag, kEditFlagVoice, part, restored ? static_cast<int>(saved) : 0);
    }
    for (std::size_t flag = 0; flag < std::size(kKeptEditFlags); ++flag)
        writeEditorValue(kEditFlag, kKeptEditFlags[flag], 0, keptFlags[flag]);
    MAPI_flushUndoBuffers();
    return result;
}

void J5VIMemAPI_vst_rack_qx::keepThroughModeChange(std::shared_ptr<const SharedModelImages> images,
                                                   Mode::Mode mode) {
    ApiLocker lock(*this);
    m_keptThroughModeChange = std::move(images);
    m_keptForMode = mode;
}

void J5VIMemAPI_vst_rack_qx::refreshVoiceModeLeaves() {
    // Views of a redirected leaf show the other side now; an effect type that changed sides
    // brings its block's parameters along.
    QList<TMemLeaf> typeLeaves;
    const auto voiceMode = m_maps.voiceMode;
    for (auto part = voiceMode.cbegin(); part != voiceMode.cend(); ++part) {
        for (auto leaf = part.value().cbegin(); leaf != part.value().cend(); ++leaf) {
            updateLeaf(part.key(), leaf.key());
            updateLeaf(leaf.value().part, leaf.value().index);
            const auto type = m_maps.typeIndex.constFind(part.key());
            if (type != m_maps.typeIndex.cend() && type.value() == leaf.key()) {
                typeLeaves.append(TMemLeaf{part.key(), leaf.key()});
                typeLeaves.append(leaf.value());
            }
        }
    }
    for (const TMemLeaf& leaf : typeLeaves)
        initializeLeaves(leaf.part);
}

bool J5VIMemAPI_vst_rack_qx::initializeModeParam() {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    // The assistant's own writes take the API mutex, as every writer of the model does; the
    // voice change below does not hold it while it waits for the change, whose job needs it.
    const auto underLock = [this](auto write) {
        ApiLocker lock(*this);
        return write();
    };
    if (m_voiceMode) {
        if (assistant && !underLock([&] { return assistant->initializeVoiceModeMasterParam(); }))
            return false;
        // Voice mode starts on the first preset voice. During a mode change MIDI is held back,
        // so only the model takes it.
        return MAPI_voiceChange(0, kStartVoiceMsb, kStartVoiceLsb, kStartVoiceNumber, true,
                                false) >= 0;
    }
    if (assistant && !underLock([&] { return assistant->reflectSongMulti(0); }))
        return false;
    if (!MAPI_prefs())
        return false;
    // Behind the network's asynchronous port the system-exclusive traffic takes that port.
    const bool standalone = MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
    const int portType = preference(PortPreferenceIds::forHost(standalone).portType, 0);
    if (portType != kAsyncPortType)
        return true;
    // Behind the network port each part has an output of its own.
    static constexpr int kOutputs[kParts] = {0, 2, 3, 4, 5, 6, 7, 8};
    for (int part = 0; part < kParts; ++part)
        writeEditorValue(kMultiPartParam8, kPartOutputSelect, part, kOutputs[part]);
    for (int input = 0; input < 2; ++input)
        writeEditorValue(DeviceAddresses::kMultiAudioInputPartParam8, kInputOutputSelect, input, 1);
    return true;
}

bool J5VIMemAPI_vst_rack_qx::playsVoiceModesStartVoice(int part) const {
    namespace DA = DeviceAddresses;
    const auto channel = static_cast<short>(part);
    const auto value = [&](short param) {
        return static_cast<unsigned>(readValue(DA::kMultiPartVoice, param, channel));
    };
    return value(DA::kBankSelectMsb) == kStartVoiceMsb &&
           value(DA::kBankSelectLsb) == kStartVoiceLsb &&
           value(DA::kProgramNumber) == kStartVoiceNumber;
}

void J5VIMemAPI_vst_rack_qx::clearAllModeParamBuffer() {
    ApiLocker lock(*this);
    m_images.savedMultiMode.clear();
    m_images.savedMultiModeValid = false;
    m_images.savedVoiceMode.clear();
    m_images.savedVoiceModeValid = false;
    clearSavedEditFlags();
}
