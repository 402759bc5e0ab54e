/*
 * Builds the controller assign page from its form and, once the base has initialized it, gives the
 * twelve target lists their control-number names.
 */
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssign.h"

#include "addons/mainEditor/editors/multicommon/ControlTargetTable.h"
#include "widgets/popups/CVPopup.h"

MultiCommonControllerAssign::MultiCommonControllerAssign(
    MainEditorIEditorExtensions_vst_rack_qx* window)
    : CEditor(window) {
    setupUi(this);
}

void MultiCommonControllerAssign::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CEditor::initialize(api);
    for (const Row& row : rows())
        setControlTargetList(row.select);
}

void MultiCommonControllerAssign::setControlTargetList(CVPopup* list) {
    if (!list)
        return;
    // Both ends of the range count: 0 to 100 needs 101 texts.
    list->setLabels(control_target::labels(list->maximum() - list->minimum() + 1));
}
