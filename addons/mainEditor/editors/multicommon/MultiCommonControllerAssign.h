#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssignForm.h"

class CVPopup;

// The page that assigns the instrument's physical controllers to control numbers: per
// controller a dial, a typed value and a list of control-number names, all bound to the one
// assignment. The page is kept when another replaces it and shown again when chosen again. Qt
// class name "MultiCommonControllerAssign".
class MultiCommonControllerAssign : public CEditor, public Ui::MultiCommonControllerAssign {
    Q_OBJECT

public:
    explicit MultiCommonControllerAssign(MainEditorIEditorExtensions_vst_rack_qx* window);

    // Binds the page, then names the twelve rows' list entries by control number (the arpeggio
    // select mode keeps its parameter's own value names).
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;

    // One control-number name per value of the list's bound range.
    static void setControlTargetList(CVPopup* list);
};
