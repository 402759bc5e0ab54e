#include "addons/effects/toolkit/panes/YHoverView.h"

#include "addons/effects/toolkit/drawing/YOffscreenCanvas.h"

YHoverView::YHoverView(YGuiEditor* editor, const YRect& rect)
    : YView(editor, rect), baseView_(editor, rect), hoverView_(editor, rect) {
    AddSubPane(&baseView_);
    AddSubPane(&hoverView_);
}

YHoverView::~YHoverView() {
    DisposeOffscreenCanvas();
    RemoveAllSubPane();
}

void YHoverView::CreateOffscreenCanvas(YCanvas* canvas, const YRect& rect) {
    if (!(rect == canvasRect_)) {
        DisposeOffscreenCanvas();
    }
    canvasRect_ = rect;
    sourcePoint_ = {rect.left, rect.top};
    if (baseCanvas_ == nullptr) {
        baseCanvas_ = new YOffscreenCanvas(canvas, rect);
        WantUpdate(true);
    }
    if (compositeCanvas_ == nullptr) {
        compositeCanvas_ = new YOffscreenCanvas(canvas, rect);
        WantUpdate(true);
    }
}

void YHoverView::DisposeOffscreenCanvas() {
    delete baseCanvas_;
    delete compositeCanvas_;
    baseCanvas_ = nullptr;
    compositeCanvas_ = nullptr;
    canvasRect_ = {};
    sourcePoint_ = {};
}

bool YHoverView::isOwnCanvas(const YCanvas* canvas) const {
    return canvas == baseCanvas_ || canvas == compositeCanvas_;
}

template <typename BaseStep>
void YHoverView::compose(YCanvas* canvas, std::uint64_t time, BaseStep baseStep) {
    baseStep();
    compositeCanvas_->DrawCanvas(baseCanvas_, canvasRect_, sourcePoint_);
    hoverView_.YView::DoDraw(compositeCanvas_, time);
    canvas->DrawCanvas(compositeCanvas_, canvasRect_, sourcePoint_);
}

void YHoverView::DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    YRect own;
    GetSize(own);
    CreateOffscreenCanvas(canvas, own);
    if (!IsShow() || canvas == nullptr || isOwnCanvas(canvas)) {
        YView::DoUpdate(canvas, time, rect);
        return;
    }
    compose(canvas, time, [&] {
        YPane::DoUpdate(baseCanvas_, time, rect);
        baseView_.YView::DoUpdate(baseCanvas_, time, rect);
    });
}

void YHoverView::DoDraw(YCanvas* canvas, std::uint64_t time) {
    YRect own;
    GetSize(own);
    CreateOffscreenCanvas(canvas, own);
    if (!IsShow() || canvas == nullptr || isOwnCanvas(canvas)) {
        YView::DoDraw(canvas, time);
    } else {
        compose(canvas, time, [&] {
            YPane::DoDraw(baseCanvas_, time);
            baseView_.YView::DoDraw(baseCanvas_, time);
        });
    }
    WantUpdate(false);
}
