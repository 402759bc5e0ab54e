/*
 * Translates drawing calls from local coordinates to surface pixels and forwards them to the
 * implementation that GetCanvasImp returns. Rectangles and points pass through the global helpers,
 * while polygons are shifted in place by passPoly. For canvas-to-canvas draws, sourceOf applies
 * the source's own origin to the source point, so two origins take part in one call. DrawCanvas
 * and DrawBitmap look at the source's transparent mode and hand over to the copy or the
 * transparent variant.
 */
#include "addons/effects/toolkit/drawing/YCanvas.h"

#include "addons/effects/toolkit/drawing/YBitmap.h"

namespace {

// Folds a null bitmap and a bitmap without an implementation into one null result, so the draw
// methods need a single test.
YBitmapImp* impOf(YBitmap* bitmap) {
    return bitmap != nullptr ? bitmap->GetBitmapImp() : nullptr;
}

void shift(YPoint* points, std::int64_t count, std::int64_t dx, std::int64_t dy) {
    for (std::int64_t i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
}

} // namespace

YRect YCanvas::global(const YRect& r) const {
    return r.offsetBy(origin_.x, origin_.y);
}

// With origin (10, 20) the local point (3, 4) becomes (13, 24); ConvertGlobalToLocalPoint
// subtracts the same origin to get back.
YPoint YCanvas::global(const YPoint& p) const {
    return {p.x + origin_.x, p.y + origin_.y};
}

void YCanvas::ConvertGlobalToLocalPoint(YPoint& p) const {
    p = {p.x - origin_.x, p.y - origin_.y};
}

void YCanvas::ConvertLocalToGlobalPoint(YPoint& p) const {
    p = global(p);
}

void YCanvas::ConvertGlobalToLocalRect(YRect& r) const {
    r = r.offsetBy(-origin_.x, -origin_.y);
}

void YCanvas::ConvertLocalToGlobalRect(YRect& r) const {
    r = global(r);
}

void YCanvas::SetTransparentColor(const YColor& color) {
    transparentColor_ = color;
    transparentMode_ = true;
}

void YCanvas::BeginDrawing() {
    if (auto* imp = GetCanvasImp()) {
        imp->BeginDrawing();
    }
}

void YCanvas::EndDrawing() {
    if (auto* imp = GetCanvasImp()) {
        imp->EndDrawing();
    }
}

void YCanvas::SetClipRect(const YRect& rect) {
    if (auto* imp = GetCanvasImp()) {
        // The origin is applied at the time of the call, so a later SetOrigin does not move a clip
        // that is already set.
        imp->SetClipRect(global(rect));
    }
}

void YCanvas::ResetClip() {
    if (auto* imp = GetCanvasImp()) {
        imp->ResetClip();
    }
}

void YCanvas::SetColor(const YColor& color) {
    if (auto* imp = GetCanvasImp()) {
        imp->SetColor(color);
    }
}

void YCanvas::SetPenWidth(std::int64_t width) {
    if (auto* imp = GetCanvasImp()) {
        imp->SetPenWidth(width);
    }
}

void YCanvas::SetPenStyle(std::int64_t style) {
    if (auto* imp = GetCanvasImp()) {
        imp->SetPenStyle(style);
    }
}

void YCanvas::MoveTo(const YPoint& point) {
    if (auto* imp = GetCanvasImp()) {
        imp->MoveTo(global(point));
    }
}

void YCanvas::LineTo(const YPoint& point) {
    if (auto* imp = GetCanvasImp()) {
        // Only the end point is converted here. The start was fixed by an earlier call with the
        // origin of that moment.
        imp->LineTo(global(point));
    }
}

void YCanvas::FrameRect(const YRect& rect) {
    if (auto* imp = GetCanvasImp()) {
        imp->FrameRect(global(rect));
    }
}

void YCanvas::FillRect(const YRect& rect) {
    if (auto* imp = GetCanvasImp()) {
        imp->FillRect(global(rect));
    }
}

// Shared path of FramePoly and FillPoly. The member pointer names a virtual method, so the call
// still reaches the platform's override.
void YCanvas::passPoly(PolyCall call, YPoint* points, std::int64_t count) {
    auto* imp = GetCanvasImp();
    // A null list is refused only when it claims to hold points; null with a count of 0 goes on to
    // the implementation.
    if (imp == nullptr || (points == nullptr && count > 0)) {
        return;
    }
    // An empty list has nothing to shift but is still forwarded, with its count unchanged.
    if (count <= 0) {
        (imp->*call)(points, count);
        return;
    }
    // The caller's own array is modified, so it must be writable and not be read elsewhere during
    // the call. With origin (10, 20), the point (3, 4) is (13, 24) while drawing.
    shift(points, count, origin_.x, origin_.y);
    (imp->*call)(points, count);
    // Undoes the shift with the origin as it stands now, so the origin must not change during the
    // call.
    shift(points, count, -origin_.x, -origin_.y);
}

void YCanvas::FramePoly(YPoint* points, std::int64_t count) {
    passPoly(&YCanvasImp::FramePoly, points, count);
}

void YCanvas::FillPoly(YPoint* points, std::int64_t count) {
    passPoly(&YCanvasImp::FillPoly, points, count);
}

void YCanvas::SetFont(std::int64_t font, std::int64_t size) {
    if (auto* imp = GetCanvasImp()) {
        imp->SetFont(font, size);
    }
}

std::int64_t YCanvas::GetFontHeight() {
    auto* imp = GetCanvasImp();
    return imp != nullptr ? imp->GetFontHeight() : 0;
}

std::int64_t YCanvas::GetTextWidth(const char* text) {
    auto* imp = GetCanvasImp();
    return imp != nullptr && text != nullptr ? imp->GetTextWidth(text) : 0;
}

void YCanvas::DrawText(const char* text, const YRect& rect, std::int64_t flags) {
    auto* imp = GetCanvasImp();
    if (imp != nullptr && text != nullptr) {
        imp->DrawText(text, global(rect), flags);
    }
}

YCanvasImp* YCanvas::sourceOf(YCanvas* source, const YPoint& point, YPoint& sourcePoint) const {
    // The target's implementation is checked here too, which lets the callers use GetCanvasImp()
    // without a test of their own once the result is not null.
    if (source == nullptr || GetCanvasImp() == nullptr) {
        return nullptr;
    }
    sourcePoint = point;
    // For an offscreen source made for a rectangle at (50, 30) the origin is (-50, -30), so the
    // point (50, 30) reads from pixel (0, 0).
    source->ConvertLocalToGlobalPoint(sourcePoint);
    return source->GetCanvasImp();
}

void YCanvas::DrawCanvas(YCanvas* source, const YRect& rect, const YPoint& point) {
    // A null source takes the copy branch, where sourceOf drops it.
    if (source != nullptr && source->GetTransparentMode()) {
        YColor transparent;
        source->GetTransparentColor(transparent);
        DrawCanvasTransparent(source, rect, point, transparent);
    } else {
        DrawCanvasCopy(source, rect, point);
    }
}

void YCanvas::DrawCanvasCopy(YCanvas* source, const YRect& rect, const YPoint& point) {
    YPoint from;
    if (auto* sourceImp = sourceOf(source, point, from)) {
        GetCanvasImp()->DrawCanvasCopy(sourceImp, global(rect), from);
    }
}

void YCanvas::DrawCanvasTransparent(YCanvas* source, const YRect& rect, const YPoint& point,
                                    const YColor& transparent) {
    YPoint from;
    if (auto* sourceImp = sourceOf(source, point, from)) {
        GetCanvasImp()->DrawCanvasTransparent(sourceImp, global(rect), from, transparent);
    }
}

void YCanvas::DrawCanvasAlphablend(YCanvas* source, const YRect& rect, const YPoint& point,
                                   unsigned char alpha) {
    YPoint from;
    if (auto* sourceImp = sourceOf(source, point, from)) {
        GetCanvasImp()->DrawCanvasAlphablend(sourceImp, global(rect), from, alpha);
    }
}

void YCanvas::DrawBitmap(YBitmap* bitmap, const YRect& rect, const YPoint& point) {
    if (bitmap != nullptr && bitmap->GetTransparentMode()) {
        YColor transparent;
        bitmap->GetTransparentColor(transparent);
        DrawBitmapTransparent(bitmap, rect, point, transparent);
    } else {
        DrawBitmapCopy(bitmap, rect, point);
    }
}

void YCanvas::DrawBitmapCopy(YBitmap* bitmap, const YRect& rect, const YPoint& point) {
    auto* imp = GetCanvasImp();
    if (imp != nullptr && impOf(bitmap) != nullptr) {
        // Only the target is made global: a bitmap has no origin, so point already counts in its
        // own pixels.
        imp->DrawBitmapCopy(impOf(bitmap), global(rect), point);
    }
}

void YCanvas::DrawBitmapTransparent(YBitmap* bitmap, const YRect& rect, const YPoint& point,
                                    const YColor& transparent) {
    auto* imp = GetCanvasImp();
    if (imp != nullptr && impOf(bitmap) != nullptr) {
        // Uses the colour passed in; the bitmap's own colour and mode are consulted only in
        // DrawBitmap.
        imp->DrawBitmapTransparent(impOf(bitmap), global(rect), point, transparent);
    }
}

void YCanvas::DrawBitmapAlphablend(YBitmap* bitmap, const YRect& rect, const YPoint& point,
                                   unsigned char alpha) {
    auto* imp = GetCanvasImp();
    if (imp != nullptr && impOf(bitmap) != nullptr) {
        imp->DrawBitmapAlphablend(impOf(bitmap), global(rect), point, alpha);
    }
}
