/*
 * Fills a knob record and draws its bitmap into the given rectangle, starting at the stored offset
 * in the bitmap.
 */
#include "addons/effects/toolkit/drawobjects/YDrawKnob.h"

#include "addons/effects/toolkit/drawing/YCanvas.h"

void YDrawKnob::SetKnobBitmap(YBitmap* bitmap, const YPoint& offset, HPX_DrawKnob_DrawInfo& info) {
    info = {kDrawKind_On, bitmap, offset};
}

void YDrawKnob::Draw_DrawKnob(YCanvas* canvas, std::uint64_t, const YRect& rect,
                              const HPX_DrawKnob_DrawInfo& info) {
    // A hidden knob or a missing bitmap is skipped silently.
    if (canvas != nullptr && info.kind == kDrawKind_On && info.bitmap != nullptr) {
        canvas->DrawBitmap(info.bitmap, rect, info.offset);
    }
}
