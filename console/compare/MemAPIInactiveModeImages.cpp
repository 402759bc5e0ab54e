#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"

// The images kept for the mode the editor is not in: in voice mode those of multi mode, in
// multi mode those of voice mode. The editor's project file reads and writes them, so a
// document keeps both modes' data whichever mode it was saved in. The compare base of voice
// mode is reached here too.

namespace {

bool isPart(int part) {
    return part >= 0 && part < ImageSets::kPartCount;
}

// Both kept sets hold a multi and an arpeggio image; the inactive mode's set is the one kept.
using Set = ImageSets::VoiceModeSet;
template <typename Images>
auto& keptImage(Images& images, bool voiceMode, QByteArray Set::*member) {
    const bool multi = member == &Set::multi;
    if (voiceMode)
        return multi ? images.savedMultiMode.multi : images.savedMultiMode.arpeggio;
    return images.savedVoiceMode.*member;
}

HRESULT readKept(bool kept, const QByteArray& image, QByteArray& out) {
    if (!kept)
        return E_FAIL;
    out = image;
    return S_OK;
}

// Voice mode's compare base of the multi and the arpeggio exists only in voice mode.
HRESULT copyVoiceModeBase(bool voiceMode, const QByteArray& from, QByteArray& to) {
    if (!voiceMode)
        return E_FAIL;
    to = from;
    return S_OK;
}

} // namespace

bool J5VIMemAPI_vst_rack_qx::MAPI_isSavedParam() const {
    ApiLocker lock(*this);
    return m_voiceMode ? m_images.savedMultiModeValid : m_images.savedVoiceModeValid;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getSavedMultiParam(QByteArray& image) const {
    ApiLocker lock(*this);
    return readKept(MAPI_isSavedParam(), keptImage(m_images, m_voiceMode, &Set::multi), image);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setSavedMultiParam(const QByteArray& image) {
    ApiLocker lock(*this);
    keptImage(m_images, m_voiceMode, &Set::multi) = image;
    checkParamSaved();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getSavedArpeggioParam(QByteArray& image) const {
    ApiLocker lock(*this);
    return readKept(MAPI_isSavedParam(), keptImage(m_images, m_voiceMode, &Set::arpeggio), image);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setSavedArpeggioParam(const QByteArray& image) {
    ApiLocker lock(*this);
    keptImage(m_images, m_voiceMode, &Set::arpeggio) = image;
    checkParamSaved();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getSavedVoiceParam(QByteArray& image, int part) const {
    ApiLocker lock(*this);
    if (!MAPI_isSavedParam())
        return E_FAIL;
    if (m_voiceMode) {
        if (!isPart(part))
            return E_FAIL;
        image = m_images.savedMultiMode.voices[part];
        return S_OK;
    }
    // Voice mode has part 0 only.
    image = part == 0 ? m_images.savedVoiceMode.voice : QByteArray();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setSavedVoiceParam(const QByteArray& image, int part) {
    ApiLocker lock(*this);
    if (m_voiceMode && isPart(part))
        m_images.savedMultiMode.voices[part] = image;
    else if (!m_voiceMode && part == 0)
        m_images.savedVoiceMode.voice = image;
    checkParamSaved();
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::dropInactiveModeImages() {
    ApiLocker lock(*this);
    if (m_voiceMode) {
        m_images.savedMultiMode.clear();
        m_images.savedMultiModeValid = false;
    } else {
        m_images.savedVoiceMode.clear();
        m_images.savedVoiceModeValid = false;
    }
}

void J5VIMemAPI_vst_rack_qx::checkParamSaved() {
    ApiLocker lock(*this);
    if (!MAPI_getJ5VAssistant())
        return;
    const int multi = imageSize(ImageMulti);
    const int arpeggio = imageSize(ImageArpeggio);
    const int voice = imageSize(ImageVoice);
    if (!m_voiceMode) {
        const ImageSets::VoiceModeSet& set = m_images.savedVoiceMode;
        m_images.savedVoiceModeValid = set.multi.size() == multi &&
                                       set.arpeggio.size() == arpeggio && set.voice.size() == voice;
        return;
    }
    const ImageSets::MultiSet& set = m_images.savedMultiMode;
    bool valid = set.multi.size() == multi && set.arpeggio.size() == arpeggio;
    for (const QByteArray& image : set.voices)
        valid = valid && image.size() == voice;
    m_images.savedMultiModeValid = valid;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getInitialMultiParam(QByteArray& image) const {
    ApiLocker lock(*this);
    return copyVoiceModeBase(m_voiceMode, m_images.voiceModeInitial.multi, image);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setInitialMultiParam(const QByteArray& image) {
    ApiLocker lock(*this);
    return copyVoiceModeBase(m_voiceMode, image, m_images.voiceModeInitial.multi);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getInitialArpeggioParam(QByteArray& image) const {
    ApiLocker lock(*this);
    return copyVoiceModeBase(m_voiceMode, m_images.voiceModeInitial.arpeggio, image);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setInitialArpeggioParam(const QByteArray& image) {
    ApiLocker lock(*this);
    return copyVoiceModeBase(m_voiceMode, image, m_images.voiceModeInitial.arpeggio);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_changeCorrectType(int part, int element, bool on) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    return assistant && assistant->changeCorrectType(part, element, on) ? S_OK : E_FAIL;
}
