/*
 * Sends a plain part change through setPartElement too, so part and element reach the memory API
 * in one call and the base class's part-only binding isn't used.
 */
#include "addons/mainEditor/editors/base/CElementEditor.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

void CElementEditor::setPart(int part) {
    setPartElement(part, currentElement);
}

void CElementEditor::setPartElement(int part, int element) {
    storePart(part);
    currentElement = element;
    if (memAPI())
        memAPI()->MAPI_assignServerPartElement(this, part, element);
    refreshCompareOverlay();
}
