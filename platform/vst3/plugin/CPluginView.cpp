/*
 * Holds the state of an editor view that draws nothing itself: its rectangle, parent window and
 * frame. The host's calls store these and the inline getters hand them to a subclass, which does
 * the window work in its own overrides.
 */
#include "platform/vst3/plugin/CPluginView.h"

namespace Steinberg {

CPluginView::CPluginView(const ViewRect* rect) {
    if (rect)
        rect_ = *rect;
}

tresult CPluginView::isPlatformTypeSupported(FIDString) {
    return kNotImplemented;
}

// The parent is a bare system handle, so no reference is taken; it must not be used once removed
// has run.
tresult CPluginView::attached(void* parent, FIDString) {
    systemWindow_ = parent;
    attached_ = true;
    return kResultOk;
}

tresult CPluginView::removed() {
    systemWindow_ = nullptr;
    attached_ = false;
    return kResultOk;
}

tresult CPluginView::onWheel(float) {
    return kResultFalse;
}
tresult CPluginView::onKeyDown(char16, int16, int16) {
    return kResultFalse;
}
tresult CPluginView::onKeyUp(char16, int16, int16) {
    return kResultFalse;
}

tresult CPluginView::getSize(ViewRect* size) {
    if (!size)
        return kInvalidArgument;
    *size = rect_;
    return kResultTrue;
}

tresult CPluginView::onSize(ViewRect* newSize) {
    if (!newSize)
        return kInvalidArgument;
    rect_ = *newSize;
    return kResultTrue;
}

tresult CPluginView::onFocus(TBool) {
    return kResultFalse;
}

tresult CPluginView::setFrame(IPlugFrame* frame) {
    frame_ = IPtr<IPlugFrame>(frame);
    return kResultTrue;
}

tresult CPluginView::canResize() {
    return kResultFalse;
}

tresult CPluginView::checkSizeConstraint(ViewRect* rect) {
    if (!rect)
        return kInvalidArgument;
    // Only the position asked for is kept. A 400 by 300 view asked about a rectangle at (10, 20)
    // answers right 410 and bottom 320.
    rect->right = rect->left + rect_.getWidth();
    rect->bottom = rect->top + rect_.getHeight();
    return kResultTrue;
}

} // namespace Steinberg
