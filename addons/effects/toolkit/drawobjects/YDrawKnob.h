/*
 * Stores a knob's bitmap and offset for the normal and the disabled look and draws the one the
 * caller asks for. Position is not part of the record: the rectangle comes with each draw call.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/drawobjects/HPX_DrawInfo.h"
#include "addons/effects/toolkit/drawobjects/YDrawObjectOperations.h"

class YCanvas;

// A knob's bitmap, drawn whole.
class YDrawKnob {
    HPX_DRAW_OBJECT_RECORDS(Knob, HPX_DrawKnob_DrawInfo)

public:
    virtual ~YDrawKnob() = default;

    // Setting the bitmap also switches this look on, even after DrawKnobOff. The other look keeps
    // its own bitmap and its own on/off state.
    virtual void SetKnobBitmap(YBitmap* bitmap, const YPoint& offset) {
        SetKnobBitmap(bitmap, offset, infoKnob_);
    }
    virtual void SetDisableKnobBitmap(YBitmap* bitmap, const YPoint& offset) {
        SetKnobBitmap(bitmap, offset, disableInfoKnob_);
    }
    static void SetKnobBitmap(YBitmap* bitmap, const YPoint& offset, HPX_DrawKnob_DrawInfo& info);
    HPX_DRAW_OBJECT_ON_OFF(Knob)

    virtual void Draw_DrawKnob(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
        Draw_DrawKnob(canvas, time, rect, infoKnob_);
    }
    virtual void DisableDraw_DrawKnob(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
        Draw_DrawKnob(canvas, time, rect, disableInfoKnob_);
    }
    static void Draw_DrawKnob(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                              const HPX_DrawKnob_DrawInfo& info);
};
