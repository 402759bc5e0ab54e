/*
 * Declares two controls that join mouse handling from a dial base with background and strip
 * drawing from two mixins. The bases supply the value and the pictures, and the classes here add
 * construction and the two draw overrides that bring them together.
 */
#pragma once

#include "addons/effects/toolkit/dials/YRotarySwitch.h"
#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"

// The effect editors' knob: the background, then the frame of a knob strip the value selects.
class YAnimDial : public YDial_vst_rack_qx, public YDrawBack, public YDrawAnim {
public:
    using YDial_vst_rack_qx::YDial_vst_rack_qx;
    // The inherited constructor takes no strip, so a knob built without this function needs
    // SetAnimBitmap called separately.
    static YAnimDial* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                             YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                             const YPoint& offset, std::int64_t direction, std::int64_t minDegree,
                             std::int64_t maxDegree, std::int64_t originX, std::int64_t originY);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// The effect editors' rotary selector: the background, then the strip frame of its position.
class YAnimRotarySwitch : public YRotarySwitch, public YDrawBack, public YDrawAnim {
public:
    // Starts with a clockwise arc from 30 to 330 degrees.
    YAnimRotarySwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    // clickRects must point to count rectangles, which are added before the strip is set.
    static YAnimRotarySwitch* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                     YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                                     const YPoint& offset, std::int64_t direction,
                                     std::int64_t minDegree, std::int64_t maxDegree,
                                     std::int64_t originX, std::int64_t originY,
                                     const YRect* clickRects, std::int64_t count);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};
