#pragma once

#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/base/FObject.h"

#include <vector>

namespace Steinberg {

// The host's frame around a plug-in view. It grants every resize the view asks for, calling
// the view's onSize inside resizeView as hosts do, and hands out the run loop its owner drives
// when the view asks the frame for IRunLoop.
class PlugFrame : public FObject<IPlugFrame> {
public:
    // Without a run loop the frame answers no IRunLoop.
    explicit PlugFrame(IRunLoop* runLoop = nullptr);

    tresult queryInterface(const TUID iid, void** obj) override;
    // kInvalidArgument for a null view or size; otherwise the view's onSize decides.
    tresult resizeView(IPlugView* view, ViewRect* newSize) override;

    // Every size asked for, in order.
    const std::vector<ViewRect>& resizeRequests() const { return requests_; }

private:
    IPtr<IRunLoop> runLoop_;
    std::vector<ViewRect> requests_;
};

} // namespace Steinberg
