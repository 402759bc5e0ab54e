#pragma once

#include "addons/effects/toolkit/drawing/YCanvas.h"

// A canvas over a surface someone else owns (the host widget's window pixmap).
class YOnscreenCanvas : public YCanvas {
public:
    explicit YOnscreenCanvas(YCanvasImp* imp) : imp_(imp) {}
    ~YOnscreenCanvas() override { imp_ = nullptr; }

    bool IsOffscreen() const override { return false; }
    YCanvasImp* GetCanvasImp() const override { return imp_; }
    YCanvasImp* CreateOffscreenCanvasImp(const YRect& rect) override {
        return imp_ != nullptr ? imp_->CreateOffscreenCanvasImp(rect) : nullptr;
    }

private:
    YCanvasImp* imp_;
};
