#include "addons/mainEditor/editors/multicommon/MultiCommonMultiName.h"

MultiCommonMultiName::MultiCommonMultiName(MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : CEditor(mainWindow) {
    setupUi(this);
}
