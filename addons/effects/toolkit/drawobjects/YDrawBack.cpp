/*
 * Stores and draws a background record, where the kind selects either a bitmap or a plain fill.
 */
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"

#include "addons/effects/toolkit/drawing/YCanvas.h"

void YDrawBack::SetBackBitmap(YBitmap* bitmap, const YPoint& offset, HPX_DrawBack_DrawInfo& info) {
    // The stored colour is left alone, but the kind makes drawing ignore it.
    info.kind = kDrawKind_Bitmap;
    info.bitmap = bitmap;
    info.offset = offset;
}

void YDrawBack::SetBackColor(const YColor& color, HPX_DrawBack_DrawInfo& info) {
    info.kind = kDrawKind_Color;
    info.color = color;
}

void YDrawBack::Draw_DrawBack(YCanvas* canvas, std::uint64_t, const YRect& rect,
                              const HPX_DrawBack_DrawInfo& info) {
    if (canvas == nullptr) {
        return;
    }
    if (info.kind == kDrawKind_Color) {
        // FillRect takes no colour, so it is set first; it stays set on the canvas afterwards.
        canvas->SetColor(info.color);
        canvas->FillRect(rect);
    } else if (info.kind == kDrawKind_Bitmap && info.bitmap != nullptr) {
        canvas->DrawBitmap(info.bitmap, rect, info.offset);
    }
}
