/*
 * Compare swaps the edited sound for the base taken earlier and back again, so the two can be
 * heard in turn. Switching on puts the model's images and voice edit flags aside in m_images, then
 * writes the base into the model; switching off writes the put-aside images and flags back. A base
 * therefore has to be taken before a compare can succeed, because writing an unset image fails.
 * Multi compare and voice compare exclude each other, and which images take part depends on
 * m_voiceMode. The menu bar lock at the end is a plain counter with signals.
 */
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

namespace {

using namespace EditorValues;
constexpr int kParts = ImageSets::kPartCount;

// Guards the per-part arrays of ImageSets: 0 to 15 pass, while -1 and 16 are refused.
bool isPart(int part) {
    return part >= 0 && part < kParts;
}

} // namespace

// Every step of a swap must succeed; the first that fails ends it.
#define KRQX_TRY(call)                                                                             \
    do {                                                                                           \
        if ((call) != S_OK)                                                                        \
            return E_FAIL;                                                                         \
    } while (false)

// Each image is replaced as soon as it is read, so a failure at voice 5 leaves multi, arpeggio and
// voices 0 to 4 new and the rest of the set as it was.
HRESULT J5VIMemAPI_vst_rack_qx::readMultiSet(ImageSets::MultiSet& set) const {
    KRQX_TRY(MAPI_getMultiParam(set.multi));
    KRQX_TRY(MAPI_getArpeggioParam(set.arpeggio));
    for (int part = 0; part < kParts; ++part)
        KRQX_TRY(MAPI_getVoiceParam(set.voices[part], part));
    return S_OK;
}

// With consume the set is emptied, but only after the last write succeeded; a failed write leaves
// the images in the set. The compare base is written without consume so that it can serve the next
// compare.
HRESULT J5VIMemAPI_vst_rack_qx::writeMultiSet(ImageSets::MultiSet& set, bool consume) {
    KRQX_TRY(MAPI_setMultiParam(set.multi));
    KRQX_TRY(MAPI_setArpeggioParam(set.arpeggio));
    for (int part = 0; part < kParts; ++part)
        KRQX_TRY(MAPI_setVoiceParam(set.voices[part], part));
    if (consume)
        set.clear();
    return S_OK;
}

// Voice mode keeps its one voice in part 0, so the other parts are not read.
HRESULT J5VIMemAPI_vst_rack_qx::readVoiceModeSet(ImageSets::VoiceModeSet& set) const {
    KRQX_TRY(MAPI_getVoiceParam(set.voice, 0));
    KRQX_TRY(MAPI_getMultiParam(set.multi));
    KRQX_TRY(MAPI_getArpeggioParam(set.arpeggio));
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::writeVoiceModeSet(ImageSets::VoiceModeSet& set, bool consume) {
    KRQX_TRY(MAPI_setVoiceParam(set.voice, 0));
    KRQX_TRY(MAPI_setMultiParam(set.multi));
    KRQX_TRY(MAPI_setArpeggioParam(set.arpeggio));
    if (consume)
        set.clear();
    return S_OK;
}

// In voice mode the base is a single set tied to part 0; the other parts answer S_OK without
// storing anything, which lets a caller loop over the parts in either mode.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initialVoiceParam(int part) {
    ApiLocker lock(*this);
    if (!isPart(part))
        return E_FAIL;
    if (m_voiceMode)
        return part == 0 ? readVoiceModeSet(m_images.voiceModeInitial) : S_OK;
    return MAPI_getVoiceParam(m_images.initialVoices[part], part);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initialMultiParam() {
    ApiLocker lock(*this);
    if (!m_voiceMode) {
        KRQX_TRY(readMultiSet(m_images.multiInitial));
        KRQX_TRY(MAPI_initialVoiceParam(0));
        // The inactive mode's base comes from what that mode keeps, not from the model, which
        // holds the active mode's images. Without a valid copy the base becomes unset.
        if (m_images.savedVoiceModeValid)
            m_images.voiceModeInitial = m_images.savedVoiceMode;
        else
            m_images.voiceModeInitial.clear();
        return S_OK;
    }
    if (m_images.savedMultiModeValid)
        m_images.multiInitial = m_images.savedMultiMode;
    else
        m_images.multiInitial.clear();
    // In voice mode only part 0 makes this call read the model. The multi voices' bases are then
    // taken from the kept multi mode, or emptied when it is not valid.
    for (int part = 0; part < kParts; ++part) {
        KRQX_TRY(MAPI_initialVoiceParam(part));
        m_images.initialVoices[part] =
            m_images.savedMultiModeValid ? m_images.savedMultiMode.voices[part] : QByteArray();
    }
    return S_OK;
}

template <typename Swap> HRESULT J5VIMemAPI_vst_rack_qx::swapCompare(Swap swap) {
    // The views see the swap as one change. A failed swap leaves compare off and the views
    // updated, whatever step failed.
    MAPI_setUpdatesEnabled(false);
    // The mode is read once here and handed to the swap. KRQX_TRY inside the swap returns from the
    // lambda, not from the calling method, so updates are switched on again after a failure too.
    const HRESULT result = swap(readValue(kEditorState, kMode, 0));
    MAPI_setUpdatesEnabled(true);
    return result;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_compareMultiParam(bool on) {
    ApiLocker lock(*this);
    if (m_images.voiceCompareOn)
        return E_FAIL;
    // Asking for the state already in force succeeds without a swap. A second "on" would otherwise
    // put the base aside as if it were the edited state.
    if (on == m_images.multiCompareOn)
        return S_OK;
    // Compare counts as running before the first image moves, and when switching off it counts as
    // running until the last one is back.
    if (on)
        markCompare(true, false);
    const HRESULT result = swapCompare([&](int mode) {
        if (on) {
            m_images.compareMode = mode;
            KRQX_TRY(readMultiSet(m_images.multiCompare));
            // The flags must be saved before they are zeroed below: the base counts as unedited,
            // and the edited state needs its own flags again afterwards.
            for (int part = 0; part < kParts; ++part)
                m_images.multiCompareEditFlags[part] = readValue(kEditFlag, kEditFlagVoice, part);
            KRQX_TRY(writeMultiSet(m_images.multiInitial, false));
            for (int part = 0; part < kParts; ++part)
                writeEditorValue(kEditFlag, kEditFlagVoice, part, 0);
            return S_OK;
        }
        // The editor changed mode during the compare, so the put-aside images belong to the other
        // mode. They are not written, and compare still ends with S_OK.
        if (mode != m_images.compareMode)
            return S_OK;
        KRQX_TRY(writeMultiSet(m_images.multiCompare, true));
        for (int part = 0; part < kParts; ++part)
            writeEditorValue(kEditFlag, kEditFlagVoice, part,
                             static_cast<int>(m_images.multiCompareEditFlags[part]));
        return S_OK;
    });
    markCompare(on && result == S_OK, false);
    return result;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_compareVoiceParam(int part, bool on) {
    ApiLocker lock(*this);
    if (m_images.multiCompareOn || !isPart(part))
        return E_FAIL;
    if (on == m_images.voiceCompareOn)
        return S_OK;
    if (on)
        markCompare(false, true);
    const HRESULT result = swapCompare([&](int mode) {
        if (on) {
            m_images.compareMode = mode;
            if (m_voiceMode) {
                if (part == 0) {
                    KRQX_TRY(readVoiceModeSet(m_images.voiceModeCompare));
                    m_images.voiceModeCompareEditFlag = readValue(kEditFlag, kEditFlagVoice, 0);
                    KRQX_TRY(writeVoiceModeSet(m_images.voiceModeInitial, false));
                }
            } else {
                // The edited voice and its flag go aside before the base overwrites them. For part
                // 3, compareVoices[3] receives the edited voice, initialVoices[3] goes into the
                // model and the edit flag of part 3 becomes 0.
                KRQX_TRY(MAPI_getVoiceParam(m_images.compareVoices[part], part));
                m_images.compareVoiceEditFlags[part] = readValue(kEditFlag, kEditFlagVoice, part);
                KRQX_TRY(MAPI_setVoiceParam(m_images.initialVoices[part], part));
            }
            writeEditorValue(kEditFlag, kEditFlagVoice, part, 0);
            return S_OK;
        }
        if (mode != m_images.compareMode)
            return S_OK;
        if (m_voiceMode) {
            KRQX_TRY(writeVoiceModeSet(m_images.voiceModeCompare, true));
            writeEditorValue(kEditFlag, kEditFlagVoice, 0,
                             static_cast<int>(m_images.voiceModeCompareEditFlag));
        } else {
            KRQX_TRY(MAPI_setVoiceParam(m_images.compareVoices[part], part));
            m_images.compareVoices[part].clear();
            writeEditorValue(kEditFlag, kEditFlagVoice, part,
                             static_cast<int>(m_images.compareVoiceEditFlags[part]));
        }
        return S_OK;
    });
    markCompare(false, on && result == S_OK);
    return result;
}

// Keeps the flags in m_images and the state given to setCompareRunning in step; change them
// through here.
void J5VIMemAPI_vst_rack_qx::markCompare(bool multi, bool voice) {
    m_images.multiCompareOn = multi;
    m_images.voiceCompareOn = voice;
    setCompareRunning(multi, voice);
}

// Ends a voice compare without a swap: the put-aside voice is dropped and the model keeps what it
// holds now. S_FALSE says that no voice compare was running; KRQX_TRY would take that for a
// failure.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_compareVoiceAbort(int part) {
    ApiLocker lock(*this);
    if (!isPart(part))
        return E_FAIL;
    if (!m_images.voiceCompareOn)
        return S_FALSE;
    markCompare(false, false);
    if (m_voiceMode)
        m_images.voiceModeCompare.clear();
    else
        m_images.compareVoices[part].clear();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getInitialVoiceParam(int part, QByteArray& image) const {
    ApiLocker lock(*this);
    if (!isPart(part))
        return E_FAIL;
    // In voice mode parts 1 to 15 have no base and yield an empty image with S_OK, so callers must
    // check for an empty image.
    if (!m_voiceMode)
        image = m_images.initialVoices[part];
    else
        image = part == 0 ? m_images.voiceModeInitial.voice : QByteArray();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setInitialVoiceParam(int part, const QByteArray& image) {
    ApiLocker lock(*this);
    if (!isPart(part))
        return E_FAIL;
    if (!m_voiceMode)
        m_images.initialVoices[part] = image;
    else if (part == 0)
        m_images.voiceModeInitial.voice = image;
    return S_OK;
}

// Only emits the signal; the images and compare flags are not touched here.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_cancelCompare() {
    if (!m_qself)
        return E_FAIL;
    emit m_qself->cancelCompare();
    return S_OK;
}

// Locks nest, and a signal goes out only at the outer ends. Two locks and two unlocks take the
// count through 1, 2, 1, 0: disableMenuBar comes with the first lock, enableMenuBar with the last
// unlock.
void J5VIMemAPI_vst_rack_qx::MAPI_lockMenuBar(bool lock) {
    if (lock) {
        if (m_menuBarLockCount == 0 && m_qself)
            emit m_qself->disableMenuBar();
        ++m_menuBarLockCount;
        return;
    }
    if (--m_menuBarLockCount == 0 && m_qself)
        emit m_qself->enableMenuBar();
}

// Drops every nested lock at once and emits enableMenuBar even if the count was already 0.
void J5VIMemAPI_vst_rack_qx::MAPI_lockMenuBarReset() {
    m_menuBarLockCount = 0;
    if (m_qself)
        emit m_qself->enableMenuBar();
}

bool J5VIMemAPI_vst_rack_qx::MAPI_isLockMenuBar() const {
    return m_menuBarLockCount > 0;
}
