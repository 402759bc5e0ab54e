// The marks that tie a sliding library panel to the control it was opened from, the right-button
// menus of the panels and of the areas no view covers itself, and the instrument's locks let go
// when the window can no longer show them.
#include "addons/mainEditor/contextmenus/CLibraryEventFilter.h"
#include "addons/mainEditor/contextmenus/CMixerOtherEventFilter.h"
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryMulti.h"
#include "addons/mainEditor/libraries/LibraryPhrase.h"
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"

using W = MainEditorIEditorExtensions;

void W::markLibraryOwner(bool on) {
    const QWidget* panel = openLibrary.data();
    if (panel == nullptr)
        return;
    if (panel == voicePanel.data()) {
        if (on)
            voiceLibraryPart = voiceModeOn ? 0 : selectPart;
        // Off takes back both kinds of mark: the mode may have changed while the panel slid.
        if (!on || voiceModeOn) {
            if (mixerVoiceS)
                mixerVoiceS->voiceLibraryOpen(on);
            if (mixerVoiceL)
                mixerVoiceL->voiceLibraryOpen(on);
        }
        if (!on || !voiceModeOn) {
            if (mixerPartS)
                mixerPartS->voiceLibraryOpen(voiceLibraryPart, on);
            if (mixerPartL)
                mixerPartL->voiceLibraryOpen(voiceLibraryPart, on);
        }
    } else if (panel == arpeggioPanel.data()) {
        if (tree)
            tree->arpeggioLibraryOpen(on);
    } else if (panel == wavePanel.data()) {
        if (tree)
            tree->waveLibraryOpen(on, on ? waveLibraryElement : -1);
    } else if (panel == phrasePanel.data()) {
        if (keyboard)
            keyboard->phraseLibraryOpen(on);
    } else if (panel == multiPanel.data()) {
        if (mixerPartS)
            mixerPartS->multiLibraryOpen(on);
        if (mixerPartL)
            mixerPartL->multiLibraryOpen(on);
    }
}

void W::releaseInstrumentLocks() {
    if (selfCompareActive) {
        selfCompareActive = false;
        selfLock(selfAuditionActive);
    }
    if (selfAuditionActive) {
        selfAuditionActive = false;
        selfLock(selfCompareActive);
    }
}

LibraryVoice* W::openVoicePanel() const {
    return voicePanel && openLibrary == voicePanel.data() ? voicePanel.data() : nullptr;
}

QObject* W::makeLibraryFilter(LibraryVoice* panel) {
    return new CVoiceLibraryEventFilter(api, panel, panel);
}

QObject* W::makeLibraryFilter(LibraryArpeggio* panel) {
    return new CWaveARPLibraryEventFilter(api, panel, panel);
}

QObject* W::makeLibraryFilter(LibraryWave* panel) {
    return new CWaveARPLibraryEventFilter(api, panel, panel);
}

void W::installAreaFilters() {
    installEventFilter(new CMixerOtherEventFilter(this, this));
}

void W::cancelOpenLibrary() {
    if (libraryIn && openLibrary)
        openLibrary->cancel();
}

void W::cancelLibrary() {
    // The memory API takes the panel away at once (a bulk or a mode change replaces what it
    // shows); nothing the panel changed is given back.
    if (libraryShown())
        screenShift(false, AreaLibrary);
}
