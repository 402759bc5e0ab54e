#pragma once

#include "addons/effects/toolkit/panes/YView.h"

class YOffscreenCanvas;

// A view of two layers: a base layer cached off screen and redrawn only where flagged, and a
// hover layer drawn whole over a copy of the base at every update.
class YHoverView : public YView {
public:
    YHoverView(YGuiEditor* editor, const YRect& rect);
    ~YHoverView() override;

    void DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) override;
    void DoDraw(YCanvas* canvas, std::uint64_t time) override;

    virtual YView* GetBaseView() { return &baseView_; }
    virtual YView* GetHoverView() { return &hoverView_; }
    // Both canvases anew when the rectangle changed, and each one that is missing.
    virtual void CreateOffscreenCanvas(YCanvas* canvas, const YRect& rect);
    virtual void DisposeOffscreenCanvas();

private:
    bool isOwnCanvas(const YCanvas* canvas) const;
    // Base layer into the base canvas (redraw or update), then both layers to the target.
    template <typename BaseStep>
    void compose(YCanvas* canvas, std::uint64_t time, BaseStep baseStep);

    YView baseView_;
    YView hoverView_;
    YOffscreenCanvas* baseCanvas_ = nullptr;
    YOffscreenCanvas* compositeCanvas_ = nullptr;
    YRect canvasRect_;
    YPoint sourcePoint_;
};
