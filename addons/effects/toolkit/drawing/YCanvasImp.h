/*
 * Sets the contract between YCanvas and a platform's drawing code. YCanvas has already added its
 * origin when it calls in, so an implementation must not apply an offset again. State such as
 * colour, pen, font and clip is set by separate calls before the drawing that uses it.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YColor.h"
#include "addons/effects/toolkit/common/YRect.h"

class YBitmapImp;

// The platform's drawing surface. Every coordinate is a pixel of the surface.
class YCanvasImp {
public:
    // Has to be virtual because YOffscreenCanvas deletes its surface through this base type.
    virtual ~YCanvasImp() = default;

    // A new surface of the rectangle's size; the caller owns it.
    virtual YCanvasImp* CreateOffscreenCanvasImp(const YRect& rect) = 0;
    // YCanvasStateSt calls this at the start of a drawing pass and EndDrawing when it leaves
    // scope.
    virtual void BeginDrawing() = 0;
    virtual void EndDrawing() = 0;
    virtual void SetClipRect(const YRect& rect) = 0;
    virtual void ResetClip() = 0;
    virtual void SetColor(const YColor& color) = 0;
    virtual void SetPenWidth(std::int64_t width) = 0;
    virtual void SetPenStyle(std::int64_t style) = 0;
    virtual void MoveTo(const YPoint& point) = 0;
    virtual void LineTo(const YPoint& point) = 0;
    virtual void FrameRect(const YRect& rect) = 0;
    virtual void FillRect(const YRect& rect) = 0;
    // The points are const and only borrowed: YCanvas shifts them back after the call, so the
    // pointer must not be kept. The count can be 0, with a null list.
    virtual void FramePoly(const YPoint* points, std::int64_t count) = 0;
    virtual void FillPoly(const YPoint* points, std::int64_t count) = 0;
    virtual void SetFont(std::int64_t font, std::int64_t size) = 0;
    virtual std::int64_t GetFontHeight() = 0;
    virtual std::int64_t GetTextWidth(const char* text) = 0;
    virtual void DrawText(const char* text, const YRect& rect, std::int64_t flags) = 0;
    // sourcePoint is already in the source surface's pixels, and target in this surface's.
    virtual void DrawCanvasCopy(YCanvasImp* source, const YRect& target,
                                const YPoint& sourcePoint) = 0;
    virtual void DrawCanvasTransparent(YCanvasImp* source, const YRect& target,
                                       const YPoint& sourcePoint, const YColor& transparent) = 0;
    virtual void DrawCanvasAlphablend(YCanvasImp* source, const YRect& target,
                                      const YPoint& sourcePoint, unsigned char alpha) = 0;
    virtual void DrawBitmapCopy(YBitmapImp* source, const YRect& target,
                                const YPoint& sourcePoint) = 0;
    virtual void DrawBitmapTransparent(YBitmapImp* source, const YRect& target,
                                       const YPoint& sourcePoint, const YColor& transparent) = 0;
    virtual void DrawBitmapAlphablend(YBitmapImp* source, const YRect& target,
                                      const YPoint& sourcePoint, unsigned char alpha) = 0;
};
