/*
 * Gives a control two strip records, one for its normal look and one for its disabled look. The
 * virtual methods pick a record and pass it to static overloads that do the work, so setting and
 * drawing follow the same rules for both looks.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/drawobjects/HPX_DrawInfo.h"
#include "addons/effects/toolkit/drawobjects/YDrawObjectOperations.h"

class YCanvas;

// One frame of a strip of frames stacked vertically in a bitmap.
class YDrawAnim {
    // The records infoAnim_ and disableInfoAnim_ used below come from this macro.
    HPX_DRAW_OBJECT_RECORDS(Anim, HPX_DrawAnim_DrawInfo)

public:
    virtual ~YDrawAnim() = default;

    // Only the normal record changes; the disabled look needs its own SetDisableAnimBitmap call.
    virtual void SetAnimBitmap(YBitmap* bitmap, std::int64_t frames, std::int64_t frameHeight,
                               const YPoint& offset) {
        SetAnimBitmap(bitmap, frames, frameHeight, offset, infoAnim_);
    }
    virtual void SetDisableAnimBitmap(YBitmap* bitmap, std::int64_t frames,
                                      std::int64_t frameHeight, const YPoint& offset) {
        SetAnimBitmap(bitmap, frames, frameHeight, offset, disableInfoAnim_);
    }
    static void SetAnimBitmap(YBitmap* bitmap, std::int64_t frames, std::int64_t frameHeight,
                              const YPoint& offset, HPX_DrawAnim_DrawInfo& info);
    HPX_DRAW_OBJECT_ON_OFF(Anim)

    // The index is clamped to the strip's frames.
    virtual void Draw_DrawAnim(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                               std::int64_t index) {
        Draw_DrawAnim(canvas, time, rect, index, infoAnim_);
    }
    virtual void DisableDraw_DrawAnim(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                                      std::int64_t index) {
        Draw_DrawAnim(canvas, time, rect, index, disableInfoAnim_);
    }
    // Works on the record passed in, so it can draw without a YDrawAnim object.
    static void Draw_DrawAnim(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                              std::int64_t index, const HPX_DrawAnim_DrawInfo& info);
};
