#pragma once

#include "addons/effects/toolkit/drawing/YCanvas.h"

// One drawing pass: begins drawing, and on leaving ends it and gives the canvas its origin
// back, whatever the panes did to it meanwhile.
class YCanvasStateSt {
public:
    explicit YCanvasStateSt(YCanvas* canvas) : canvas_(canvas) {
        if (canvas_ != nullptr) {
            canvas_->GetOrigin(origin_);
            canvas_->BeginDrawing();
        }
    }
    YCanvasStateSt(const YCanvasStateSt&) = delete;
    YCanvasStateSt& operator=(const YCanvasStateSt&) = delete;
    virtual ~YCanvasStateSt() {
        if (canvas_ != nullptr) {
            canvas_->EndDrawing();
            canvas_->SetOrigin(origin_);
        }
    }

private:
    YCanvas* canvas_;
    YPoint origin_;
};
