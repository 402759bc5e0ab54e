/*
 * Walks up the parent chain and focuses the first editor window it meets.
 */
#include "widgets/common/EditorWindowFocus.h"

#include "genericeditor/IEditorExtensions_vst_rack_qx.h"

#include <QWidget>

namespace ControlFocus {

void giveToEditorWindow(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (dynamic_cast<IEditorExtensions_vst_rack_qx*>(w)) {
            w->setFocus(Qt::OtherFocusReason);
            // Stopping here keeps an outer editor window from taking the focus.
            return;
        }
    }
}

} // namespace ControlFocus
