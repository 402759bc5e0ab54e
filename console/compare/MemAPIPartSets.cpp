#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/maps/EditorValues.h"

namespace {

using namespace EditorValues;

bool isPart(int part) {
    return part >= 0 && part < ImageSets::kPartCount;
}

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::readPartSet(int part, ImageSets::PartSet& set) const {
    ApiLocker lock(*this);
    if (!isPart(part))
        return E_FAIL;
    ImageSets::PartSet read;
    if (readImage(ImageMultiPart, read.part, part) != S_OK ||
        readImage(ImageArpeggioPart, read.arpeggio, part) != S_OK ||
        readImage(ImageArpeggioPartFlag, read.arpeggioFlag, part) != S_OK ||
        readImage(ImageVoice, read.voice, part) != S_OK)
        return E_FAIL;
    read.initialVoice = m_images.initialVoices[part];
    read.voiceEditFlag = readValue(kEditFlag, kEditFlagVoice, static_cast<short>(part));
    set = std::move(read);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::writePartSet(int part, const ImageSets::PartSet& set) {
    ApiLocker lock(*this);
    if (!isPart(part))
        return E_FAIL;
    // The instrument keeps what it holds: the editor only takes back its own state.
    const bool stoppedHere = !m_stopSendMidi;
    if (stoppedHere)
        m_stopSendMidi = true;
    setVstGuard(UpdatePathState::PartsPutBack, true);
    // The part's settings select its voice, which loads the library's voice into the part: the
    // voice and the arpeggio settings the voice brings are written after them.
    const bool written = writeImage(ImageMultiPart, set.part, part) == S_OK &&
                         writeImage(ImageVoice, set.voice, part) == S_OK &&
                         writeImage(ImageArpeggioPart, set.arpeggio, part) == S_OK &&
                         writeImage(ImageArpeggioPartFlag, set.arpeggioFlag, part) == S_OK;
    if (written) {
        m_images.initialVoices[part] = set.initialVoice;
        writeEditorValue(kEditFlag, kEditFlagVoice, static_cast<short>(part), set.voiceEditFlag);
    }
    setVstGuard(UpdatePathState::PartsPutBack, false);
    if (stoppedHere)
        m_stopSendMidi = false;
    return written ? S_OK : E_FAIL;
}
