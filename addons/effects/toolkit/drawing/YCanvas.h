#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YColor.h"
#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/drawing/YCanvasImp.h"

class YBitmap;

// A drawing surface in local coordinates: every call reaches the platform implementation with
// the origin added (global = local + origin). A canvas without an implementation draws nothing
// and measures 0; null sources, bitmaps and point lists are ignored.
class YCanvas {
public:
    YCanvas() = default;
    YCanvas(const YCanvas&) = delete;
    YCanvas& operator=(const YCanvas&) = delete;
    virtual ~YCanvas() = default;

    virtual bool IsOffscreen() const = 0;
    virtual YCanvasImp* GetCanvasImp() const = 0;
    virtual YCanvasImp* CreateOffscreenCanvasImp(const YRect& rect) = 0;

    virtual void SetOrigin(const YPoint& origin) { origin_ = origin; }
    virtual void GetOrigin(YPoint& origin) const { origin = origin_; }
    virtual void ConvertGlobalToLocalPoint(YPoint& p) const;
    virtual void ConvertLocalToGlobalPoint(YPoint& p) const;
    virtual void ConvertGlobalToLocalRect(YRect& r) const;
    virtual void ConvertLocalToGlobalRect(YRect& r) const;
    // Also switches transparent mode on.
    virtual void SetTransparentColor(const YColor& color);
    virtual void GetTransparentColor(YColor& color) const { color = transparentColor_; }
    virtual void SetTransparentMode(bool on) { transparentMode_ = on; }
    virtual bool GetTransparentMode() const { return transparentMode_; }
    virtual void BeginDrawing();
    virtual void EndDrawing();
    virtual void SetClipRect(const YRect& rect);
    virtual void ResetClip();
    virtual void SetColor(const YColor& color);
    virtual void SetPenWidth(std::int64_t width);
    virtual void SetPenStyle(std::int64_t style);
    virtual void MoveTo(const YPoint& point);
    virtual void MoveTo(std::int64_t x, std::int64_t y) { MoveTo(YPoint{x, y}); }
    virtual void LineTo(const YPoint& point);
    virtual void LineTo(std::int64_t x, std::int64_t y) { LineTo(YPoint{x, y}); }
    virtual void FrameRect(const YRect& rect);
    virtual void FillRect(const YRect& rect);
    // The points are made global in place for the call and local again on return.
    virtual void FramePoly(YPoint* points, std::int64_t count);
    virtual void FillPoly(YPoint* points, std::int64_t count);
    virtual void SetFont(std::int64_t font, std::int64_t size);
    virtual std::int64_t GetFontHeight();
    virtual std::int64_t GetTextWidth(const char* text);
    virtual void DrawText(const char* text, const YRect& rect, std::int64_t flags);
    // rect is the target here; point the source area's top-left in the source's coordinates.
    virtual void DrawCanvas(YCanvas* source, const YRect& rect, const YPoint& point);
    virtual void DrawCanvasCopy(YCanvas* source, const YRect& rect, const YPoint& point);
    virtual void DrawCanvasTransparent(YCanvas* source, const YRect& rect, const YPoint& point,
                                       const YColor& transparent);
    virtual void DrawCanvasAlphablend(YCanvas* source, const YRect& rect, const YPoint& point,
                                      unsigned char alpha);
    // point is the source area's top-left inside the bitmap.
    virtual void DrawBitmap(YBitmap* bitmap, const YRect& rect, const YPoint& point);
    virtual void DrawBitmapCopy(YBitmap* bitmap, const YRect& rect, const YPoint& point);
    virtual void DrawBitmapTransparent(YBitmap* bitmap, const YRect& rect, const YPoint& point,
                                       const YColor& transparent);
    virtual void DrawBitmapAlphablend(YBitmap* bitmap, const YRect& rect, const YPoint& point,
                                      unsigned char alpha);

private:
    using PolyCall = void (YCanvasImp::*)(const YPoint*, std::int64_t);
    void passPoly(PolyCall call, YPoint* points, std::int64_t count);
    YRect global(const YRect& r) const;
    YPoint global(const YPoint& p) const;
    // The source's implementation with the source point made global by the source's origin,
    // or null when there is nothing to draw.
    YCanvasImp* sourceOf(YCanvas* source, const YPoint& point, YPoint& sourcePoint) const;

    YPoint origin_;
    YColor transparentColor_ = kHPX_TransparentColor;
    bool transparentMode_ = false;
};
