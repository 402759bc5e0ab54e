// The window's one selection of mixer tab, part and mode, carried to the mixers, the tree and
// keyboard panels, the part-bound notifiers and the editor-state parameters.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QApplication>
#include <QPalette>

namespace {

// A page kept for later leaves the window and comes back at every change of page. It holds as
// its own the colours in which the edit area differs from a window of its own, so that neither
// move changes its palette: each change resolves the palettes of all its controls anew, a few
// hundred of them, and did so twice at every change of page.
void holdAreaColours(QWidget* page, const QWidget* area) {
    // A nonzero mask means the page already has colours of its own, from an earlier call or set by
    // the page itself, and these are kept.
    if (page->palette().resolveMask() != 0)
        return;
    const QPalette inArea = area->palette();
    // This is the palette the page would get as a window of its own, the state it is in while kept
    // outside the edit area.
    const QPalette alone = QApplication::palette(page);
    QPalette own;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            // Only brushes that differ are set, so the other roles go on following the parent or
            // the application.
            if (inArea.brush(group, role) != alone.brush(group, role))
                own.setBrush(group, role, inArea.brush(group, role));
        }
    if (own.resolveMask() != 0)
        page->setPalette(own);
}

} // namespace

// Without an api nothing is written and only the window's own state changes.
void MainEditorIEditorExtensions::writeEditorState(short param, int value) {
    if (api)
        api->MAPI_setIndParam(EditorValues::kEditorState, param, 0, value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

void MainEditorIEditorExtensions::writeCurrentPart(int part) {
    if (api)
        api->MAPI_setIndParam(kInstrumentPartElement, kInstrumentCurrentPart, 0, part,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

// Each call starts the full interval anew, so the timer does not fire while calls keep coming
// closer together than kMenuTimerMs. Stopping the old timer keeps a single one running.
void MainEditorIEditorExtensions::restartMenuTimer() {
    if (menuTimer != 0)
        killTimer(menuTimer);
    menuTimer = startTimer(kMenuTimerMs);
}

// Calls nest, and only the outermost pair touches the widget. In updateMode the depth goes to 1,
// selectPartTab takes it to 2 and back to 1, and painting resumes when updateMode's own
// decUpdatesEnabled reaches 0. Each early return after this call would need its matching
// decrement.
void MainEditorIEditorExtensions::incUpdatesEnabled() {
    if (updatesDisabledDepth++ == 0)
        setUpdatesEnabled(false);
}

void MainEditorIEditorExtensions::decUpdatesEnabled() {
    // A surplus call is ignored, so the depth cannot fall below zero and upset the next pair.
    if (updatesDisabledDepth > 0 && --updatesDisabledDepth == 0)
        setUpdatesEnabled(true);
}

// Shows one of the two sizes of a mixer: the small one beside the edit screen, otherwise the large
// one, stretched if no library takes up room. Other pairs are not touched; the caller hides them.
void MainEditorIEditorExtensions::placePair(QWidget* small, QWidget* large) {
    if (editScreenShown) {
        stretchMixer(small, false);
        small->setGeometry(kSmallMixerGeometry);
        small->show();
        large->hide();
        return;
    }
    const bool stretched = !libraryShown();
    stretchMixer(large, stretched);
    large->setGeometry(stretched ? kLargeMixerGeometry : kLargeMixerBesideLibraryGeometry);
    large->show();
    small->hide();
}

// Switches the screen by placement alone, with no slide and no change to the slide button. The
// flag comes first because placePair chooses the mixer size by it.
void MainEditorIEditorExtensions::setEditScreenVisible(bool on) {
    editScreenShown = on;
    editArea->move(on ? kEditScreenFrameX : kEditFrameGeometry.x(), kEditFrameGeometry.y());
    if (current)
        current->setVisible(on);
    if (currentTab == kADhBusTab)
        placeADhBusPair();
    else
        placePartPair();
}

void MainEditorIEditorExtensions::placePartPair() {
    if (voiceModeOn)
        placePair(mixerVoiceS, mixerVoiceL);
    else
        placePair(mixerPartS, mixerPartL);
}

void MainEditorIEditorExtensions::placeADhBusPair() {
    placePair(mixerADhBusS, mixerADhBusL);
}

void MainEditorIEditorExtensions::hidePartMixers() {
    mixerPartS->hide();
    mixerPartL->hide();
}

void MainEditorIEditorExtensions::hideVoiceMixers() {
    mixerVoiceS->hide();
    mixerVoiceL->hide();
}

void MainEditorIEditorExtensions::hideADhBusMixers() {
    mixerADhBusS->hide();
    mixerADhBusL->hide();
}

// Points the voice type notifiers at the given part; empty entries are skipped.
void MainEditorIEditorExtensions::rebindVoiceTypeNotifiers(int part) {
    if (!api)
        return;
    for (CSimpleNotifier* notifier : voiceTypeNotifiers)
        if (notifier)
            api->MAPI_assignServerPart(notifier, part);
}

// Brings the part tab to the front and restores what was last selected there. With force it does
// so even if the tab is already current, which updateMode needs after a change of mode.
void MainEditorIEditorExtensions::selectPartTab(bool force) {
    if (!force && currentTab == kPartTab)
        return;
    incUpdatesEnabled();
    // This must be set before the selection is restored: selectMultiCommon decides by currentTab
    // which mixers to bind and which tab's memory to write.
    currentTab = kPartTab;
    placePartPair();
    if (voiceModeOn) {
        if (selectKind == SelectPart) {
            mixerVoiceS->setVoicePart();
            mixerVoiceL->setVoicePart();
            tree->setPart(0);
        } else {
            mixerPartS->setMultiCommon();
            mixerPartL->setMultiCommon();
            tree->setMultiCommon();
        }
        hidePartMixers();
    } else {
        if (selectKind == SelectPart) {
            mixerPartS->setPart(selectPart);
            mixerPartL->setPart(selectPart);
            tree->setPart(selectPart);
        } else {
            mixerPartS->setMultiCommon();
            mixerPartL->setMultiCommon();
            tree->setMultiCommon();
        }
        hideVoiceMixers();
    }
    hideADhBusMixers();
    // selectKind is the selection in force, partTabKind the one remembered for this tab. Suppose
    // part 3 was selected and then an audio input on the other tab: selectKind differs from
    // partTabKind, so selectMultiPart(3) binds the views again. The common settings set just above
    // are then replaced while updates are still held.
    if (force || selectKind != partTabKind) {
        if (partTabKind == SelectPart) {
            if (voiceModeOn)
                selectVoicePart(force);
            else
                selectMultiPart(selectPart, force, false);
        } else {
            selectMultiCommon(force);
        }
    }
    if (voiceModeOn)
        restartMenuTimer();
    writeEditorState(kEditorSelectTab, 0);
    decUpdatesEnabled();
}

// Works like selectPartTab with this tab's own memory, audioInputTabKind and selectAudioInputPart,
// and also closes the library panel. The part tab's memory is left alone, so its selection can be
// restored later.
void MainEditorIEditorExtensions::selectADhBusTab(bool force) {
    if (!force && currentTab == kADhBusTab)
        return;
    incUpdatesEnabled();
    currentTab = kADhBusTab;
    placeADhBusPair();
    hidePartMixers();
    hideVoiceMixers();
    closeLibraryPanel(false);
    if (force || selectKind != audioInputTabKind) {
        if (audioInputTabKind == SelectADhBusPart)
            selectADhBus(selectAudioInputPart, force);
        else
            selectMultiCommon(force);
    }
    if (voiceModeOn)
        restartMenuTimer();
    writeEditorState(kEditorSelectTab, 1);
    decUpdatesEnabled();
}

// Selects the common settings on whichever tab is current. selectPart and selectAudioInputPart
// keep their values, so a later return can find the part again. Selecting what is already selected
// only marks the mixer as the last area and restarts the menu timer.
void MainEditorIEditorExtensions::selectMultiCommon(bool force) {
    if (force || selectKind != SelectMultiCommon) {
        selectKind = SelectMultiCommon;
        if (currentTab == kADhBusTab) {
            audioInputTabKind = SelectMultiCommon;
            mixerADhBusS->setMultiCommon();
            mixerADhBusL->setMultiCommon();
            writeEditorState(kEditorSelectADhBusPartBar, 0);
        } else {
            partTabKind = SelectMultiCommon;
            if (voiceModeOn) {
                mixerVoiceS->setMultiCommon();
                mixerVoiceL->setMultiCommon();
            } else {
                mixerPartS->setMultiCommon();
                mixerPartL->setMultiCommon();
            }
            writeEditorState(kEditorSelectPartBar, 0);
        }
        tree->setMultiCommon();
        closeLibraryPanel(false);
    }
    lastArea = AreaMixer;
    restartMenuTimer();
}

void MainEditorIEditorExtensions::selectMultiPart(int part, bool force, bool silent) {
    // The mixers, the tree and the notifiers index their part tables with it.
    if (part < 0 || part >= kPartCount)
        return;
    bool shown = false;
    // In voice mode an unforced call leaves the views and selectPart as they are. With selectPart
    // 2, a call for part 5 then writes 2 as the instrument's current part, not 5.
    if (force || (!voiceModeOn && (selectKind != SelectPart || part != selectPart))) {
        shown = true;
        selectKind = SelectPart;
        partTabKind = SelectPart;
        selectPart = part;
        mixerPartS->setPart(part);
        mixerPartL->setPart(part);
        tree->setPart(part);
        // The keyboard panel keeps the selected part while the multi-common view shows: back
        // from it to that part, the panel is bound to it already.
        if (force || keyboard->currentPart() != part)
            keyboard->setPart(part);
        rebindVoiceTypeNotifiers(part);
        writeEditorState(kEditorSelectPartBar, 1);
        writeEditorState(kEditorSelectPart, part);
        followPartInVoiceLibrary(part, silent);
        closeLibraryPanel(true);
    }
    // The views were just set to the part: the instrument's current part following it would
    // bind them all to it a second time.
    echoedPart = shown ? selectPart : -1;
    writeCurrentPart(selectPart);
    echoedPart = -1;
    lastArea = AreaMixer;
    restartMenuTimer();
    updateInfo(true);
}

// Voice mode has a single part, bound as 0. selectPart is not changed, so the multi part chosen
// before is still known when voice mode ends.
void MainEditorIEditorExtensions::selectVoicePart(bool force) {
    if (force || (voiceModeOn && selectKind != SelectPart)) {
        selectKind = SelectPart;
        partTabKind = SelectPart;
        mixerVoiceS->setVoicePart();
        mixerVoiceL->setVoicePart();
        tree->setPart(0);
        writeEditorState(kEditorSelectPartBar, 1);
        closeLibraryPanel(true);
    }
    lastArea = AreaMixer;
    restartMenuTimer();
    updateInfo(true);
}

// Takes a zero-based index and ignores one out of range. Selecting the same input again without
// force skips the views but still refreshes the information and the menu timer.
void MainEditorIEditorExtensions::selectADhBus(int index, bool force) {
    if (index < 0 || index >= kADhBusPartCount)
        return;
    if (force || selectKind != SelectADhBusPart || index != selectAudioInputPart) {
        selectKind = SelectADhBusPart;
        audioInputTabKind = SelectADhBusPart;
        selectAudioInputPart = index;
        mixerADhBusS->setPart(index);
        mixerADhBusL->setPart(index);
        // The tree counts these from 1: index 0 is passed as 1.
        tree->setADhBus(index + 1);
        writeEditorState(kEditorSelectADhBusPartBar, 1);
        writeEditorState(kEditorSelectADhBusPart, index);
    }
    lastArea = AreaMixer;
    restartMenuTimer();
    updateInfo(true);
}

// Carries a change of the instrument's mode to the views; a value of 0 means voice mode. Repeated
// notifications of the same mode stop at the comparison, before any view is bound again.
void MainEditorIEditorExtensions::updateMode() {
    if (modeNotifier == nullptr)
        return;
    const bool voice = modeNotifier->getValue() == 0;
    if (voice == voiceModeOn)
        return;
    incUpdatesEnabled();
    // The mixers of the mode being entered are cleared, so that note marks left from their last
    // use do not reappear.
    if (voice) {
        mixerVoiceL->noteStatusClear();
        mixerVoiceS->noteStatusClear();
    } else {
        for (int part = 0; part < kPartCount; ++part) {
            mixerPartL->noteStatusClear(part);
            mixerPartS->noteStatusClear(part);
        }
    }
    // The new mode must be stored before selectPartTab runs, which picks the mixer pair and the
    // kind of part by it. On the audio input tab no pair changes now; the part mixers are placed
    // when that tab is chosen again.
    voiceModeOn = voice;
    if (currentTab == kPartTab)
        selectPartTab(true);
    mixerADhBusS->voiceMode(voice);
    mixerADhBusL->voiceMode(voice);
    tree->voiceMode(voice);
    keyboard->voiceMode(voice);
    // With part 5 selected, entering voice mode binds part 0, and leaving it binds 5 again,
    // because selectPart itself is not overwritten.
    const int part = voice ? 0 : selectPart;
    if (selectKind == SelectPart) {
        if (voice) {
            mixerVoiceS->setVoicePart();
            mixerVoiceL->setVoicePart();
        } else {
            mixerPartS->setPart(part);
            mixerPartL->setPart(part);
        }
        tree->setPart(part);
    }
    // The keyboard and the notifiers follow the part also when the common settings or an audio
    // input are selected, so this stands outside the test above.
    keyboard->setPart(part);
    rebindVoiceTypeNotifiers(part);
    writeEditorState(kEditorSelectPart, part);
    closeLibraryPanel(false, true);
    updateModeMenuItems();
    restartMenuTimer();
    decUpdatesEnabled();
}

void MainEditorIEditorExtensions::updateVoiceType() {
    // Until all entries are set the call has no effect, so it may come while the list is still
    // being filled. Only the first notifier's value decides about drums.
    for (CSimpleNotifier* notifier : voiceTypeNotifiers)
        if (notifier == nullptr)
            return;
    if (!api)
        return;
    drumVoice = voiceTypeNotifiers[0]->getValue() != 0;
    restartMenuTimer();
}

void MainEditorIEditorExtensions::refresh() {
    mixerPartS->refresh();
    mixerPartL->refresh();
    mixerVoiceS->refresh();
    mixerVoiceL->refresh();
    tree->refresh();
}

// Puts a page into the edit frame and retires the one before it. Null leaves the frame without a
// page. The library panel is closed even if the page is already the current one.
void MainEditorIEditorExtensions::edit(CEditor* page) {
    closeLibraryPanel(false);
    if (page == current)
        return;
    if (CEditor* previous = current.data()) {
        // The line would go on following a control that is no longer on screen. The proxy is
        // only compared, never followed: it may belong to a control already gone.
        if (infoProxy != nullptr)
            for (const QWidget* control : previous->findChildren<QWidget*>())
                if (dynamic_cast<const TMemProxy_vst_rack_qx*>(control) == infoProxy) {
                    hideInfo();
                    break;
                }
        previous->hide();
        // A page that is kept alive is detached, so the window no longer deletes it and its keeper
        // must. Other pages are deleted here, and pointers to them held elsewhere become invalid.
        if (previous->keepAlive())
            previous->setParent(nullptr);
        else
            delete previous;
    }
    current = page;
    if (!page)
        return;
    // The colours must be fixed before setParent, since changing the parent is what would resolve
    // the palettes anew.
    holdAreaColours(page, editArea);
    page->setParent(editArea);
    page->move(kEditPagePosition);
    // The page goes behind its siblings in the frame. setParent has hidden it, so it must be shown
    // explicitly, and only if the edit screen is on.
    page->lower();
    page->setVisible(editScreenShown);
    page->setUpdatesEnabled(true);
    page->repaint();
}

// Finds the part of the window under a global point. The order of the tests settles overlaps: an
// open library panel lies on top and is asked first, then the mixers, the keyboard and the edit
// frame.
MainEditorIEditorExtensions::Area
MainEditorIEditorExtensions::getArea(const QPoint& globalPos) const {
    const QPoint point = mapFromGlobal(globalPos);
    if (const QWidget* panel = openLibraryPanel();
        libraryShown() && panel && panel->geometry().contains(point))
        return AreaLibrary;
    const QWidget* mixers[] = {mixerPartS,  mixerPartL,   mixerVoiceS,
                               mixerVoiceL, mixerADhBusS, mixerADhBusL};
    for (const QWidget* mixer : mixers)
        if (mixer && mixer->isVisible() && mixer->geometry().contains(point))
            return AreaMixer;
    if (keyboard && keyboard->geometry().contains(point))
        return AreaKeyboard;
    if (!editArea->geometry().contains(point))
        return AreaNone;
    // The tree and the page have positions relative to the frame, not the window. With the frame
    // at (811, 3), the window point (850, 40) becomes (39, 37).
    const QPoint inFrame = point - editArea->pos();
    if (tree && tree->geometry().contains(inFrame))
        return AreaTree;
    if (current && current->geometry().contains(inFrame))
        return AreaEditor;
    return AreaNone;
}
