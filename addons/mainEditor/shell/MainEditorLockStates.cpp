// The instrument's own modes that lock editing (compare and audition under the lock overlay),
// dropped when the editor goes offline, and the instrument's current part followed by the
// window's part views.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"

using W = MainEditorIEditorExtensions;

void W::selfCompare(bool on) {
    if (on == selfCompareActive)
        return;
    selfCompareActive = on;
    selfLock(selfCompareActive || selfAuditionActive);
}

void W::selfAudition(bool on) {
    if (on == selfAuditionActive)
        return;
    selfAuditionActive = on;
    selfLock(selfCompareActive || selfAuditionActive);
}

void W::updateOnline() {
    if (api && !isOnline())
        releaseInstrumentLocks();
    updateSelectPart(false);
    restartMenuTimer();
}

bool W::otherEditorShown() const {
    QWidget* main = nullptr;
    if (services == nullptr || services->CS_mainWidget(&main) != S_OK || main == nullptr)
        return false;
    for (QWidget* child : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != this && child->isVisible() &&
            dynamic_cast<IEditorExtensions_vst_rack_qx*>(child) != nullptr)
            return true;
    return false;
}

void W::updateSelectPart(bool checkOtherEditors) {
    if (!api || voiceCompareActive || openLibraryPanel() != nullptr)
        return;
    if (checkOtherEditors && otherEditorShown())
        return;
    const int part =
        api->MAPI_getIndParam(kInstrumentPartElement, kInstrumentCurrentPart, 0, false, nullptr);
    // The instrument's store is outside input: a part beyond the mixer is not followed.
    if (part < 0 || part >= kPartCount || part == echoedPart)
        return;
    selectPart = part;
    if (voiceModeOn)
        return;
    if (selectKind == SelectPart) {
        if (mixerPartS)
            mixerPartS->setPart(part);
        if (mixerPartL)
            mixerPartL->setPart(part);
        if (tree)
            tree->setPart(part);
    }
    if (keyboard)
        keyboard->setPart(part);
    rebindVoiceTypeNotifiers(part);
    writeEditorState(kEditorSelectPart, part);
}
