/*
 * Keeps the part and voice type of a page, binds its controls to the part and rebuilds a shown
 * compare overlay. Call initialize before setPart: without a memory API, setPart stores the number
 * but binds nothing.
 */
#include "addons/mainEditor/editors/base/CPartEditor.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

void CPartEditor::initialize(J5VIMemAPI_vst_rack_qx* api) {
    followMode(api);
}

void CPartEditor::setPart(int part) {
    currentPart = part;
    if (memAPI())
        memAPI()->MAPI_assignServerPart(this, part);
    refreshCompareOverlay();
}

void CPartEditor::setPartWithoutAssign(int part) {
    currentPart = part;
    refreshCompareOverlay();
}

QStringList CPartEditor::excludeCopyParameterList() const {
    return {};
}

QStringList CPartEditor::excludeDiffModeCopyParameterList() const {
    return {};
}

// The flag is stored first, so an override of updateVoiceType already reads the new value.
void CPartEditor::setVoiceType(bool drum) {
    drumVoice = drum;
    updateVoiceType();
}

void CPartEditor::updateVoiceType() {}
