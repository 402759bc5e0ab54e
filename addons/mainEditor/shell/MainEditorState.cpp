// The window's saved state: the screen, the tabs and the selection, the library panels' list
// modes and the states of the tree and keyboard panels.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/MainEditorUIState.h"

#include <QVariant>

// The tree and keyboard panels write their own states, and toBytes packs them with the window's
// fields into one block that replaces what the variant held.
void MainEditorIEditorExtensions::ppd_save(QVariant* variant) {
    if (variant == nullptr)
        return;
    MainEditorUIState state;
    state.editScreen = editScreenShown;
    state.currentTab = currentTab;
    state.partTabKind = partTabKind;
    state.audioInputTabKind = audioInputTabKind;
    state.selectPart = selectPart;
    state.selectAudioInputPart = selectAudioInputPart;
    state.voiceLibraryState = voiceLibraryState;
    state.arpeggioLibraryState = arpeggioLibraryState;
    state.waveLibraryState = waveLibraryState;
    tree->saveState(state.tree);
    KeepState keys;
    keyboard->saveState(keys);
    state.keyboard = keys.leftJustified(MainEditorUIState::kKeyboardSize, '\0');
    *variant = state.toBytes();
}

// Restores by running the window's own selection methods, and only for what differs from the
// present state. A variant that holds no byte array, or a block that fromBytes refuses, leaves the
// window as it is.
void MainEditorIEditorExtensions::ppd_load(const QVariant* variant) {
    if (variant == nullptr || variant->typeId() != QMetaType::QByteArray)
        return;
    const std::optional<MainEditorUIState> saved =
        MainEditorUIState::fromBytes(variant->toByteArray());
    if (!saved)
        return;
    if (partTabKind != saved->partTabKind || selectPart != saved->selectPart) {
        selectPartTab(false);
        if (saved->partTabKind == SelectMultiCommon) {
            selectMultiCommon(false);
        } else if (voiceModeOn) {
            // selectVoicePart takes no part number, so the saved part is stored by hand here;
            // selectMultiPart gets it as an argument.
            selectVoicePart(false);
            selectPart = saved->selectPart;
        } else {
            selectMultiPart(saved->selectPart, false, false);
        }
    }
    if (audioInputTabKind != saved->audioInputTabKind ||
        selectAudioInputPart != saved->selectAudioInputPart) {
        selectADhBusTab(false);
        if (saved->audioInputTabKind == SelectADhBusPart)
            selectADhBus(saved->selectAudioInputPart, false);
        else
            selectMultiCommon(false);
    }
    // Must follow both selections, since each goes through its own tab. If the part tab was saved
    // but the audio-input part differed, the step above has just called selectADhBusTab, and this
    // one goes back to the part tab.
    if (currentTab != saved->currentTab) {
        if (saved->currentTab == kADhBusTab)
            selectADhBusTab(false);
        else
            selectPartTab(false);
    }
    if (saved->editScreen != editScreenShown)
        screenShift(saved->editScreen, AreaEditor);
    voiceLibraryState = saved->voiceLibraryState;
    arpeggioLibraryState = saved->arpeggioLibraryState;
    waveLibraryState = saved->waveLibraryState;
    tree->loadState(saved->tree);
    keyboard->loadState(saved->keyboard);
    lastArea = AreaNone;
}
