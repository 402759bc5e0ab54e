/*
 * Stores strip records and draws one frame by moving the source point down the bitmap.
 */
#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"

#include <algorithm>

#include "addons/effects/toolkit/drawing/YCanvas.h"

void YDrawAnim::SetAnimBitmap(YBitmap* bitmap, std::int64_t frames, std::int64_t frameHeight,
                              const YPoint& offset, HPX_DrawAnim_DrawInfo& info) {
    info = {kDrawKind_On, bitmap, frames, frameHeight, offset};
}

void YDrawAnim::Draw_DrawAnim(YCanvas* canvas, std::uint64_t, const YRect& rect, std::int64_t index,
                              const HPX_DrawAnim_DrawInfo& info) {
    if (canvas == nullptr || info.kind != kDrawKind_On || info.bitmap == nullptr) {
        return;
    }
    // A zero frame height means that frames are as tall as the target rectangle.
    const std::int64_t height = info.frameHeight != 0 ? info.frameHeight : rect.height();
    // A strip has at least one frame, whatever the record says.
    const std::int64_t last = std::max<std::int64_t>(info.frameCount, 1) - 1;
    // Indexes outside the strip take the nearest end: with 10 frames, 10 becomes 9.
    const std::int64_t frame = std::clamp<std::int64_t>(index, 0, last);
    // Frame 3 at height 40 and offset y 5 starts at y 125.
    canvas->DrawBitmap(info.bitmap, rect, {info.offset.x, info.offset.y + frame * height});
}
