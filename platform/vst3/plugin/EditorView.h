#pragma once

#include "platform/vst3/plugin/CPluginView.h"
#include "platform/vst3/plugin/EditController.h"

namespace Steinberg::Vst {

// A controller's view: it keeps its controller alive while it exists, so a host may release
// them in either order.
class EditorView : public CPluginView {
public:
    explicit EditorView(EditController* controller, const ViewRect* rect = nullptr);

    EditController* getController() const { return controller_.get(); }

private:
    IPtr<EditController> controller_;
};

} // namespace Steinberg::Vst
