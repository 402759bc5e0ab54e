/*
 * Passes the rectangle to CPluginView and holds the controller by reference.
 */
#include "platform/vst3/plugin/EditorView.h"

namespace Steinberg::Vst {

EditorView::EditorView(EditController* controller, const ViewRect* rect)
    : CPluginView(rect), controller_(controller) {}

} // namespace Steinberg::Vst
