#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/assistant/J5VRawData.h"
#include "console/project/SharedModelImages.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <memory>
#include <vector>

// The editor's document payload (user voices, model images, editor data, favourites) and the
// repair of bank selects that a loaded document or mode leaves behind.

namespace {

using namespace DeviceAddresses;
using EditorValues::kMode;

constexpr int kPartCount = 16;
// The first preset voice.
constexpr unsigned int kFallbackMsb = 63;
constexpr unsigned int kFallbackLsb = 0;
constexpr unsigned int kFallbackNumber = 0;

constexpr int kVoiceMode = 0;
constexpr int kMultiMode = 5;

// The payload's one editor-data byte: the mode the document was saved in.
std::vector<char> editorDataOf(int mode) {
    return {static_cast<char>(mode)};
}

// Loads a payload with model updates held back; the mode the document carries comes back when
// it loaded, then every part is checked for a voice bank it can play. keepShared: the payload
// sets the images both modes share, which the change to its mode then keeps.
template <typename Load, typename ModeOf>
bool loadPayload(J5VIMemAPI_vst_rack_qx& api, QByteArray& data, Load load, ModeOf modeOf,
                 bool keepShared) {
    J5VAssistant_vst_rack_qx* assistant = api.MAPI_getJ5VAssistant();
    if (!assistant)
        return false;
    api.MAPI_setUpdatesEnabled(false);
    // The arpeggio settings a document brings along are no musician's selection: a part whose
    // arpeggio type chooses its voice keeps the voice the document gives it (one stored into it
    // since, say), whoever loads the document.
    const bool handling = api.setDocumentUpdateHandling(false);
    assistant->reloadConfiguration();
    const J5VRawData raw(data.data(), static_cast<int>(data.size()));
    std::vector<char> editorData;
    // The model's images change under the API mutex, as every other writer of the model changes
    // them: the reception threads go on handling what the instrument sends meanwhile.
    api.MAPI_lock(true);
    const bool loaded = load(*assistant, raw, editorData);
    const int mode =
        loaded && !editorData.empty() ? modeOf(static_cast<unsigned char>(editorData.front())) : -1;
    // The change to the document's mode, once the updates are delivered, resets what the
    // document has just set (the assignable switches, the mutes): the document's shared images
    // go back over that reset. A musician's own mode change keeps its reset.
    // Held only while a change is due, so that no earlier load's images outlive this one.
    if (loaded && keepShared) {
        std::shared_ptr<SharedModelImages> images;
        if ((mode == kVoiceMode || mode == kMultiMode) &&
            mode != api.MAPI_getIndParam(kEditorState, kMode, 0, false, nullptr)) {
            images = std::make_shared<SharedModelImages>();
            images->take(assistant->modelAssistant());
        }
        api.keepThroughModeChange(std::move(images), static_cast<Mode::Mode>(mode));
    }
    api.MAPI_lock(false);
    if (mode >= 0)
        api.MAPI_setIndParam(kEditorState, kMode, 0, mode, ~0u, IMemAPI::kPostNotify);
    api.checkSelectedBank();
    api.setDocumentUpdateHandling(handling);
    api.MAPI_setUpdatesEnabled(true);
    return loaded;
}

} // namespace

void J5VIMemAPI_vst_rack_qx::checkSelectedBank() {
    const int parts = m_voiceMode ? 1 : kPartCount;
    for (int part = 0; part < parts; ++part) {
        const auto channel = static_cast<short>(part);
        const auto msb =
            static_cast<unsigned int>(readValue(kMultiPartVoice, kBankSelectMsb, channel));
        const auto lsb =
            static_cast<unsigned int>(readValue(kMultiPartVoice, kBankSelectLsb, channel));
        unsigned int bank = 0;
        if (MAPI_getVoiceBankFromMSBLSB(msb, lsb, &bank) != S_OK)
            MAPI_voiceChange(part, kFallbackMsb, kFallbackLsb, kFallbackNumber, true, false);
    }
}

bool J5VIMemAPI_vst_rack_qx::getJ5VEditorFileData(QByteArray& data) {
    data.clear();
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant)
        return false;
    J5VRawData raw;
    const bool made =
        assistant->getJ5VEditorFileData(raw, editorDataOf(readValue(kEditorState, kMode, 0)));
    // What was written goes out even when a step failed.
    data = QByteArray(reinterpret_cast<const char*>(raw.data), raw.size);
    return made;
}

bool J5VIMemAPI_vst_rack_qx::setJ5VEditorFileData(QByteArray& data) {
    bool otherModesImages = true;
    const bool loaded = loadPayload(
        *this, data,
        [&](J5VAssistant_vst_rack_qx& assistant, const J5VRawData& raw, std::vector<char>& editor) {
            return assistant.setJ5VEditorFileData(raw, editor, &otherModesImages);
        },
        [](int saved) { return saved; }, true);
    // A document saved without the other mode's data holds none. Opened in that other mode, the
    // change to the document's mode has just kept the models of the document open before as
    // that mode's data: they go, and the mode starts from the editor's initial data when the
    // musician returns to it, as it would have where the document was saved.
    if (loaded && !otherModesImages)
        dropInactiveModeImages();
    // The document's contents are the musician's, its mixing voices included (one it lacks is
    // not sent), but for the pieces that are the editor's initial data, whatever file they came
    // from.
    if (loaded)
        m_consent.documentLoaded(consentImages());
    return loaded;
}

bool J5VIMemAPI_vst_rack_qx::checkJ5VEditorFileData(const QByteArray& data, J5VFile::Type type) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    if (!assistant || data.isEmpty())
        return false;
    // Only read: the check copies the bytes into a buffer of its own.
    const J5VRawData raw(const_cast<char*>(data.constData()), static_cast<int>(data.size()));
    return assistant->checkJ5VEditorFileData(raw, type);
}

bool J5VIMemAPI_vst_rack_qx::setOtherJ5VEditorFileData(QByteArray& data, J5VFile::Type type) {
    const bool loaded = loadPayload(
        *this, data,
        [type](J5VAssistant_vst_rack_qx& assistant, const J5VRawData& raw,
               std::vector<char>& editor) {
            return assistant.setOtherJ5VEditorFileData(raw, editor, type);
        },
        // The instrument editor's file says only whether it was in voice mode.
        [](int saved) { return saved != 0 ? kMultiMode : kVoiceMode; }, false);
    if (loaded)
        m_consent.documentLoaded(consentImages());
    return loaded;
}
