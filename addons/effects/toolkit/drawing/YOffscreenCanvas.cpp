/*
 * Creates the surface through the parent and deletes it on destruction.
 */
#include "addons/effects/toolkit/drawing/YOffscreenCanvas.h"

YOffscreenCanvas::YOffscreenCanvas(YCanvas* parent, const YRect& rect)
    : imp_(parent != nullptr
               ? parent->CreateOffscreenCanvasImp(rect.offsetBy(-rect.left, -rect.top))
               : nullptr) {
    // A rectangle at (50, 30) gives origin (-50, -30), so parent coordinates work unchanged.
    SetOrigin({-rect.left, -rect.top});
}

YOffscreenCanvas::~YOffscreenCanvas() {
    delete imp_;
}

YCanvasImp* YOffscreenCanvas::CreateOffscreenCanvasImp(const YRect& rect) {
    return imp_ != nullptr ? imp_->CreateOffscreenCanvasImp(rect) : nullptr;
}
