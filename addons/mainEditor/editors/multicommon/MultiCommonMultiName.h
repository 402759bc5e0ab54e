#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMultiNameForm.h"

// The page that names the current mixing. Everything it does is its name field's and the page
// base's: the field writes the name with one undo step when an edit ends with a change, and
// follows the name when it changes elsewhere. Qt class name "MultiCommonMultiName".
class MultiCommonMultiName : public CEditor, public Ui::MultiCommonMultiName {
    Q_OBJECT

public:
    explicit MultiCommonMultiName(MainEditorIEditorExtensions_vst_rack_qx* mainWindow);
};
