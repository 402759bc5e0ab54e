#pragma once

#include <cstdint>

#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"

// The look shared by the strip-drawn controls: the background in the control's canvas
// rectangle, then one frame of the strip in use (the disabled one for the disabled look),
// chosen from that strip's record.
template <typename Control, typename FrameOf>
void HPX_DrawBackAndStrip(Control& control, YCanvas* canvas, std::uint64_t time, bool disabled,
                          FrameOf frameOf) {
    YRect r;
    control.GetCanvasEnableRect_SuperViewOrigin(r);
    HPX_DrawAnim_DrawInfo strip;
    if (disabled) {
        control.DisableDraw_DrawBack(canvas, time, r);
        control.GetDisableAnimDrawInfo(strip);
        control.DisableDraw_DrawAnim(canvas, time, r, frameOf(strip));
    } else {
        control.Draw_DrawBack(canvas, time, r);
        control.GetAnimDrawInfo(strip);
        control.Draw_DrawAnim(canvas, time, r, frameOf(strip));
    }
}

// Frame trunc(value x frames); the strip clamps a full value to its last frame.
inline std::int64_t HPX_StripFrameOf(float value, const HPX_DrawAnim_DrawInfo& strip) {
    return static_cast<std::int64_t>(value * static_cast<float>(strip.frameCount));
}
