// Initialise and store, which the host items of other add-ons carry out, and the mixing and
// voice compares, which swap the edited data with the stored data and mask every view.
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

using W = MainEditorIEditorExtensions;

namespace {

QString editMenuName() {
    return QCoreApplication::translate(kMenuContext, MenuItemEdit);
}

} // namespace

// The item is found by its position in the translated Edit menu, so the position constants must
// follow the menu's order. A missing item is passed over without a message.
void W::triggerEditItem(int index, bool allowed) {
    if (!allowed)
        return;
    if (QAction* action = getMenuAction(editMenuName(), index))
        action->activate(QAction::Trigger);
}

void W::doMultiInitialize() {
    triggerEditItem(kMultiInitializePosition, canMultiInitialize());
}

void W::doVoiceInitialize() {
    triggerEditItem(kVoiceInitializePosition, canVoiceInitialize());
}

void W::doGlobalStore() {
    triggerEditItem(kGlobalStorePosition, canGlobalStore());
}

void W::doMultiStore() {
    triggerEditItem(kMultiStorePosition, canMultiStore());
}

void W::doVoiceStore() {
    triggerEditItem(kVoiceStorePosition, canVoiceStore());
}

// The action is made checkable first, since otherwise it shows no mark. setChecked does not emit
// triggered, so setting the mark does not start another compare.
void W::setCompareCheck(int index, bool on) {
    if (QAction* action = getMenuAction(editMenuName(), index)) {
        action->setCheckable(true);
        action->setChecked(on);
    }
}

// Each view may be absent and is then skipped. The mode bar, the tree and the keyboard are told of
// both kinds of compare, the ADhBus mixers only of a mixing compare.
void W::tellCompareViews(bool mixing, bool on) {
    if (modeSync)
        modeSync->compareMode(on);
    if (mixing) {
        if (mixerPartS)
            mixerPartS->multiCompareMode(on);
        if (mixerPartL)
            mixerPartL->multiCompareMode(on);
        if (mixerADhBusS)
            mixerADhBusS->multiCompareMode(on);
        if (mixerADhBusL)
            mixerADhBusL->multiCompareMode(on);
        if (mixerVoiceS)
            mixerVoiceS->multiCompareMode(on);
        if (mixerVoiceL)
            mixerVoiceL->multiCompareMode(on);
    } else {
        if (mixerPartS)
            mixerPartS->voiceCompareMode(on);
        if (mixerPartL)
            mixerPartL->voiceCompareMode(on);
        if (mixerVoiceS)
            mixerVoiceS->voiceCompareMode(on);
        if (mixerVoiceL)
            mixerVoiceL->voiceCompareMode(on);
    }
    if (tree)
        tree->compareMode(on);
    if (keyboard)
        keyboard->compareMode(on);
}

// The text is kept even when it can't be shown now; an empty one clears the idle line when a
// compare ends.
void W::setCompareIdle(const QString& text) {
    idleMessage = text;
    // Only when nothing else holds the line; otherwise it shows once that ends.
    if (!(infoTimer && infoTimer->isActive()) && shownMessage.isEmpty() && valueNotifiers.isEmpty())
        showInfoText(idleMessage);
}

// Toggles one kind of compare: the same call starts and ends it. False means that the switch was
// refused and this kind's flag is as before, so callers read the flag and not their own request.
bool W::switchCompare(bool mixing) {
    if (!api)
        return false;
    const bool allowed = mixing ? canMultiCompare() : canVoiceCompare();
    // Never in the middle of a drag: the data under the mouse would change while it is held.
    if (!allowed || QApplication::mouseButtons().testFlag(Qt::LeftButton))
        return false;
    // The two compares exclude each other, so a running one is ended through its own command,
    // which also updates its menu mark. This kind's flag flips only further down; the nested call
    // still sees it off and does not call back.
    if (mixing && voiceCompareActive)
        doVoiceCompare();
    if (!mixing && multiCompareActive)
        doMultiCompare();
    // Without a main widget the compare still runs; only the pause in repainting, which hides the
    // half-switched views, is left out.
    QWidget* main = nullptr;
    if (!services || services->CS_mainWidget(&main) != S_OK)
        main = nullptr;
    bool on = false;
    if (mixing) {
        on = multiCompareActive = !multiCompareActive;
        compareKind = 0;
    } else {
        on = voiceCompareActive = !voiceCompareActive;
        compareKind = 1;
        // The part is taken only at the start. The end must restore the part that was swapped,
        // even if another one has been selected since.
        if (on)
            comparePart = comparedVoicePart();
    }
    // The batch spans the change of views and data and is closed last. A return added in between
    // would leave it open, and with the updates off the main widget would stay frozen.
    openEditBatch(true);
    if (main)
        main->setUpdatesEnabled(false);
    tellCompareViews(mixing, on);
    if (mixing)
        api->MAPI_compareMultiParam(on);
    else
        api->MAPI_compareVoiceParam(comparePart, on);
    setCompareIdle(on ? QString::fromLatin1(mixing ? MultiCompareMessage : VoiceCompareMessage)
                      : QString());
    updateMenuEnable(true);
    if (main)
        main->setUpdatesEnabled(true);
    setFocus(Qt::OtherFocusReason);
    closeEditBatch();
    return true;
}

void W::doMultiCompare() {
    switchCompare(true);
    // Qt flips the mark of a checkable action when it is triggered, so the mark is set again from
    // the flag, also after a refused switch.
    setCompareCheck(kMultiComparePosition, multiCompareActive);
}

void W::doVoiceCompare() {
    switchCompare(false);
    setCompareCheck(kVoiceComparePosition, voiceCompareActive);
}

// Ending uses the same toggle and so the same conditions: while the left mouse button is held, a
// running compare stays on.
void W::cancelCompare() {
    if (multiCompareActive)
        doMultiCompare();
    if (voiceCompareActive)
        doVoiceCompare();
}

// Unlike the toggle, this asks neither canVoiceCompare nor the mouse and opens no edit batch. It
// ends the compare through MAPI_compareVoiceAbort, for the part remembered at the start.
void W::abortVoiceCompare() {
    if (!api || !voiceCompareActive)
        return;
    voiceCompareActive = false;
    QWidget* main = nullptr;
    if (!services || services->CS_mainWidget(&main) != S_OK)
        main = nullptr;
    if (main)
        main->setUpdatesEnabled(false);
    tellCompareViews(false, false);
    api->MAPI_compareVoiceAbort(comparePart);
    setCompareIdle(QString());
    updateMenuEnable(true);
    if (main)
        main->setUpdatesEnabled(true);
    setFocus(Qt::OtherFocusReason);
    setCompareCheck(kVoiceComparePosition, false);
}
