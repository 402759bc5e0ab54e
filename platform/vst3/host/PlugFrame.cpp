#include "platform/vst3/host/PlugFrame.h"

namespace Steinberg {

PlugFrame::PlugFrame(IRunLoop* runLoop) : runLoop_(runLoop) {}

tresult PlugFrame::queryInterface(const TUID iid, void** obj) {
    if (obj && runLoop_ && IRunLoop::iid.matches(iid)) {
        runLoop_->addRef();
        *obj = runLoop_.get();
        return kResultOk;
    }
    return FObject::queryInterface(iid, obj);
}

tresult PlugFrame::resizeView(IPlugView* view, ViewRect* newSize) {
    if (!view || !newSize)
        return kInvalidArgument;
    requests_.push_back(*newSize);
    return view->onSize(newSize) == kResultTrue ? kResultTrue : kResultFalse;
}

} // namespace Steinberg
