#pragma once

#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/base/FObject.h"

namespace Steinberg {

// A view's plain answers: it supports no window type until a subclass says so, keeps its
// rectangle, its frame and the parent it was attached to, uses no keys, wheel or focus, and
// cannot be resized (a size asked for is turned back into its own).
class CPluginView : public FObject<IPlugView> {
public:
    explicit CPluginView(const ViewRect* rect = nullptr);

    tresult isPlatformTypeSupported(FIDString type) override;
    tresult attached(void* parent, FIDString type) override;
    tresult removed() override;
    tresult onWheel(float distance) override;
    tresult onKeyDown(char16 key, int16 keyCode, int16 modifiers) override;
    tresult onKeyUp(char16 key, int16 keyCode, int16 modifiers) override;
    tresult getSize(ViewRect* size) override;
    tresult onSize(ViewRect* newSize) override;
    tresult onFocus(TBool state) override;
    tresult setFrame(IPlugFrame* frame) override;
    tresult canResize() override;
    tresult checkSizeConstraint(ViewRect* rect) override;

    const ViewRect& getRect() const { return rect_; }
    void setRect(const ViewRect& rect) { rect_ = rect; }
    void* getSystemWindow() const { return systemWindow_; }
    IPlugFrame* getFrame() const { return frame_.get(); }
    bool isAttached() const { return attached_; }

private:
    ViewRect rect_;
    void* systemWindow_ = nullptr;
    bool attached_ = false;
    IPtr<IPlugFrame> frame_;
};

} // namespace Steinberg
