/*
 * Draws the knob and the rotary selector by handing a shared helper a callback that chooses the
 * strip frame. The knob scales its continuous value over the frames, while the selector passes its
 * itemized value straight through. Each class's enabled and disabled drawing differ only in the
 * flag given to the helper, so both states show the same frame number. The Create functions build
 * a control and set its arc, origin and strip in one call.
 */
#include "addons/effects/toolkit/dials/YAnimDial.h"

#include "addons/effects/toolkit/drawobjects/HPX_BackAndStrip.h"

namespace {

// The strip frame nearest the value.
std::int64_t NearestFrame(float value, const HPX_DrawAnim_DrawInfo& strip) {
    // Adding 0.5 before the truncating cast rounds to nearest. With 64 frames, 0.5 gives 32 and
    // 1.0 gives 63, the last index; the value must stay within 0..1 for the index to stay inside
    // the strip.
    return static_cast<std::int64_t>(value * static_cast<float>(strip.frameCount - 1) + 0.5f);
}

} // namespace

YAnimDial* YAnimDial::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                             YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                             const YPoint& offset, std::int64_t direction, std::int64_t minDegree,
                             std::int64_t maxDegree, std::int64_t originX, std::int64_t originY) {
    // Allocated with new and returned as a raw pointer, so nothing here keeps or frees it.
    auto* dial = new YAnimDial(editor, rect, tag);
    dial->SetDirection(direction);
    dial->SetMinMaxDegree(minDegree, maxDegree);
    dial->SetOrigin(originX, originY);
    dial->SetAnimBitmap(strip, frames, frameHeight, offset);
    return dial;
}

void YAnimDial::Draw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, false, [this](const HPX_DrawAnim_DrawInfo& strip) {
        return NearestFrame(GetValue(), strip);
    });
}

void YAnimDial::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, true, [this](const HPX_DrawAnim_DrawInfo& strip) {
        return NearestFrame(GetValue(), strip);
    });
}

YAnimRotarySwitch::YAnimRotarySwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YRotarySwitch(editor, rect, tag) {
    // Defaults for a selector built directly; Create replaces both with its own arguments.
    SetDirection(YVectorToDegree::kDirectionClockwise);
    SetMinMaxDegree(30, 330);
}

YAnimRotarySwitch* YAnimRotarySwitch::Create(YGuiEditor* editor, const YRect& rect,
                                             std::int64_t tag, YBitmap* strip, std::int64_t frames,
                                             std::int64_t frameHeight, const YPoint& offset,
                                             std::int64_t direction, std::int64_t minDegree,
                                             std::int64_t maxDegree, std::int64_t originX,
                                             std::int64_t originY, const YRect* clickRects,
                                             std::int64_t count) {
    auto* control = new YAnimRotarySwitch(editor, rect, tag);
    control->SetDirection(direction);
    control->SetMinMaxDegree(minDegree, maxDegree);
    control->SetOrigin(originX, originY);
    control->AddClickRects(clickRects, count);
    control->SetAnimBitmap(strip, frames, frameHeight, offset);
    return control;
}

void YAnimRotarySwitch::Draw(YCanvas* canvas, std::uint64_t time) {
    // The value is used as the frame index with no scaling or clamping, so the strip needs a frame
    // for each position, in the same order.
    HPX_DrawBackAndStrip(*this, canvas, time, false,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetItemizedValue(); });
}

void YAnimRotarySwitch::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, true,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetItemizedValue(); });
}
