#pragma once

#include "addons/effects/toolkit/panes/YView.h"

class YOffscreenCanvas;

// A view that keeps its whole content in an off-screen canvas: flagged panes are redrawn into
// the cache and the whole cache is copied to the target at every update.
class YOffscreenView : public YView {
public:
    using YView::YView;
    ~YOffscreenView() override;

    void DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) override;
    void DoDraw(YCanvas* canvas, std::uint64_t time) override;

    // A new cache over rect of canvas when none exists or the rectangle changed.
    virtual void CreateOffscreenCanvas(YCanvas* canvas, const YRect& rect);
    virtual void DisposeOffscreenCanvas();

private:
    YOffscreenCanvas* cache_ = nullptr;
    YRect canvasRect_;
    YPoint sourcePoint_;
};
