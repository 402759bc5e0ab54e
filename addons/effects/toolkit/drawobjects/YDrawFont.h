/*
 * Holds a normal and a disabled description of a bitmap font and draws a given text with either.
 * The text itself is not stored: it comes with each draw call, while the bitmap, character list,
 * cell size and placement stay in the record. Setters and draw methods forward to static overloads
 * that take the record as an argument.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/drawobjects/HPX_DrawInfo.h"
#include "addons/effects/toolkit/drawobjects/YDrawObjectOperations.h"

class YCanvas;

// A text in a bitmap font: glyphs stacked vertically in one bitmap, in the order of a
// character list; a character the list lacks shows glyph 0.
class YDrawFont {
    HPX_DRAW_OBJECT_RECORDS(Font, HPX_DrawFont_DrawInfo)

public:
    virtual ~YDrawFont() = default;

    // Replaces the whole description and turns the element on, so a call after DrawFontOff makes
    // the text visible again. The disabled record is left alone and needs its own call.
    virtual void SetFontBitmap(YBitmap* bitmap, const char* characters, std::int64_t width,
                               std::int64_t height, std::int64_t placement, const YPoint& offset) {
        SetFontBitmap(bitmap, characters, width, height, placement, offset, infoFont_);
    }
    virtual void SetDisableFontBitmap(YBitmap* bitmap, const char* characters, std::int64_t width,
                                      std::int64_t height, std::int64_t placement,
                                      const YPoint& offset) {
        SetFontBitmap(bitmap, characters, width, height, placement, offset, disableInfoFont_);
    }
    // Keeps at most 255 characters of the list.
    static void SetFontBitmap(YBitmap* bitmap, const char* characters, std::int64_t width,
                              std::int64_t height, std::int64_t placement, const YPoint& offset,
                              HPX_DrawFont_DrawInfo& info);
    // Turning the font on restores the stored description, but nothing is drawn while the record's
    // bitmap is null.
    HPX_DRAW_OBJECT_ON_OFF(Font)

    virtual void Draw_DrawFont(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                               const char* text) {
        Draw_DrawFont(canvas, time, rect, text, infoFont_);
    }
    virtual void DisableDraw_DrawFont(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                                      const char* text) {
        Draw_DrawFont(canvas, time, rect, text, disableInfoFont_);
    }
    static void Draw_DrawFont(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                              const char* text, const HPX_DrawFont_DrawInfo& info);
};
