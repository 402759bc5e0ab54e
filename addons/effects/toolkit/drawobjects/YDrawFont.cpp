/*
 * Fills a bitmap font record and draws text from it, one fixed-size cell per byte of the text. The
 * setter stores the character list that the draw method later searches to find the glyph for a
 * character.
 */
#include "addons/effects/toolkit/drawobjects/YDrawFont.h"

#include <cstring>

#include "addons/effects/toolkit/drawing/YCanvas.h"

void YDrawFont::SetFontBitmap(YBitmap* bitmap, const char* characters, std::int64_t width,
                              std::int64_t height, std::int64_t placement, const YPoint& offset,
                              HPX_DrawFont_DrawInfo& info) {
    info.kind = kDrawKind_On;
    info.bitmap = bitmap;
    // strncpy adds no terminator when it fills its whole limit, so the zeroed last byte is what
    // ends a cut list. A null list stays empty, and then every character draws glyph 0.
    info.characters.fill('\0');
    if (characters != nullptr) {
        std::strncpy(info.characters.data(), characters, info.characters.size() - 1);
    }
    info.charWidth = width;
    info.charHeight = height;
    info.placement = placement;
    info.offset = offset;
}

void YDrawFont::Draw_DrawFont(YCanvas* canvas, std::uint64_t, const YRect& rect, const char* text,
                              const HPX_DrawFont_DrawInfo& info) {
    if (canvas == nullptr || text == nullptr || info.kind != kDrawKind_On ||
        info.bitmap == nullptr) {
        return;
    }
    const auto n = static_cast<std::int64_t>(std::strlen(text));
    const std::int64_t w = info.charWidth;
    const std::int64_t h = info.charHeight;
    // Right-aligned unless a flag says otherwise, and Left wins over Centre. With rect 0 to 100
    // and three characters 8 wide, x starts at 76, at 0 for Left and at 38 for Centre.
    std::int64_t x = rect.right - n * w;
    if ((info.placement & kFontPlace_Left) != 0) {
        x = rect.left;
    } else if ((info.placement & kFontPlace_Centre) != 0) {
        x = (rect.left + rect.right - n * w) / 2;
    }
    std::int64_t top = rect.bottom - h;
    if ((info.placement & kFontPlace_Top) != 0) {
        top = rect.top;
    } else if ((info.placement & kFontPlace_Middle) != 0) {
        top = (rect.top + rect.bottom - h) / 2;
    }
    // The list is always terminated (the setter cuts it), so the search stays inside it; the
    // terminator itself is no glyph.
    const char* list = info.characters.data();
    for (std::int64_t i = 0; i < n; ++i) {
        const char* found = std::strchr(list, text[i]);
        // The first match counts if the list repeats a character. With the list "0123" and height
        // 10, '2' is glyph 2 and is read 20 below the offset.
        const std::int64_t glyph = found != nullptr && *found != '\0' ? found - list : 0;
        canvas->DrawBitmap(info.bitmap, {x, top, x + w, top + h},
                           {info.offset.x, info.offset.y + glyph * h});
        x += w;
    }
}
