/*
 * Holds the two bitmaps and offsets of a bar for the normal and the disabled look. The length and
 * the flags for direction and starting end are not stored; they come with each draw call, so a
 * changing value needs no new setup. Setters and draw methods forward to static overloads working
 * on one record.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/drawobjects/HPX_DrawInfo.h"
#include "addons/effects/toolkit/drawobjects/YDrawObjectOperations.h"

class YCanvas;

// A bar in two bitmaps: the second shows the filled length, the first the rest.
class YDrawPile {
    HPX_DRAW_OBJECT_RECORDS(Pile, HPX_DrawPile_DrawInfo)

public:
    virtual ~YDrawPile() = default;

    // The order of the bitmaps matters: swapping them swaps the filled part and the rest. The call
    // also switches the bar on.
    virtual void SetPileBitmap(YBitmap* first, const YPoint& firstOffset, YBitmap* second,
                               const YPoint& secondOffset) {
        SetPileBitmap(first, firstOffset, second, secondOffset, infoPile_);
    }
    virtual void SetDisablePileBitmap(YBitmap* first, const YPoint& firstOffset, YBitmap* second,
                                      const YPoint& secondOffset) {
        SetPileBitmap(first, firstOffset, second, secondOffset, disableInfoPile_);
    }
    static void SetPileBitmap(YBitmap* first, const YPoint& firstOffset, YBitmap* second,
                              const YPoint& secondOffset, HPX_DrawPile_DrawInfo& info);
    HPX_DRAW_OBJECT_ON_OFF(Pile)

    virtual void Draw_DrawPile(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                               std::int64_t flags, std::int64_t length) {
        Draw_DrawPile(canvas, time, rect, flags, length, infoPile_);
    }
    virtual void DisableDraw_DrawPile(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                                      std::int64_t flags, std::int64_t length) {
        Draw_DrawPile(canvas, time, rect, flags, length, disableInfoPile_);
    }
    static void Draw_DrawPile(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                              std::int64_t flags, std::int64_t length,
                              const HPX_DrawPile_DrawInfo& info);
};
