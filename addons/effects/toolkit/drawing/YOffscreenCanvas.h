#pragma once

#include "addons/effects/toolkit/drawing/YCanvas.h"

// A surface of its own for one rectangle of its parent: drawing at the rectangle's top-left
// lands on the surface's first pixel. Owns its implementation.
class YOffscreenCanvas : public YCanvas {
public:
    YOffscreenCanvas(YCanvas* parent, const YRect& rect);
    ~YOffscreenCanvas() override;

    bool IsOffscreen() const override { return true; }
    YCanvasImp* GetCanvasImp() const override { return imp_; }
    YCanvasImp* CreateOffscreenCanvasImp(const YRect& rect) override;

private:
    YCanvasImp* imp_;
};
