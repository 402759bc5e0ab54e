#include "addons/effects/toolkit/panes/YOffscreenView.h"

#include "addons/effects/toolkit/drawing/YOffscreenCanvas.h"

YOffscreenView::~YOffscreenView() {
    DisposeOffscreenCanvas();
}

void YOffscreenView::CreateOffscreenCanvas(YCanvas* canvas, const YRect& rect) {
    if (!(rect == canvasRect_)) {
        DisposeOffscreenCanvas();
    }
    if (cache_ == nullptr) {
        canvasRect_ = rect;
        sourcePoint_ = {rect.left, rect.top};
        cache_ = new YOffscreenCanvas(canvas, rect);
        WantUpdate(true);
    }
}

void YOffscreenView::DisposeOffscreenCanvas() {
    delete cache_;
    cache_ = nullptr;
    canvasRect_ = {};
    sourcePoint_ = {};
}

void YOffscreenView::DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    YRect own;
    GetSize(own);
    CreateOffscreenCanvas(canvas, own);
    if (IsShow() && canvas != cache_ && canvas != nullptr) {
        YView::DoUpdate(cache_, time, rect);
        canvas->DrawCanvas(cache_, canvasRect_, sourcePoint_);
    } else {
        YView::DoUpdate(canvas, time, rect);
    }
}

void YOffscreenView::DoDraw(YCanvas* canvas, std::uint64_t time) {
    YRect own;
    GetSize(own);
    CreateOffscreenCanvas(canvas, own);
    if (IsShow() && canvas != cache_ && canvas != nullptr) {
        YView::DoDraw(cache_, time);
        canvas->DrawCanvas(cache_, canvasRect_, sourcePoint_);
    } else {
        YView::DoDraw(canvas, time);
    }
}
