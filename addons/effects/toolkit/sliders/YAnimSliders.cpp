/*
 * Builds and paints the bitmap-based sliders and switches. The knob slider paints a background and
 * then a knob, while the animated controls hand a shared strip painter a callback that picks the
 * frame from the control's current value. Each has a normal and a disabled drawing path. The
 * toggle switch also keeps a temporary look, which its mouse handlers change before passing the
 * event to the base class and which its frame choice reads at the next draw.
 */
#include "addons/effects/toolkit/sliders/YAnimSliders.h"

#include "addons/effects/toolkit/drawobjects/HPX_BackAndStrip.h"

namespace {

// The canvas rectangle the knob slider paints its background into.
YRect CanvasRect(const YKnobSlider& c) {
    YRect r;
    c.GetCanvasEnableRect_SuperViewOrigin(r);
    return r;
}

} // namespace

YKnobSlider* YKnobSlider::Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                                 std::int64_t tag, YBitmap* back, const YPoint& backOffset,
                                 YBitmap* knob, const YPoint& knobOffset, std::int64_t direction) {
    auto* slider = new YKnobSlider(editor, rect, tag);
    slider->SetDirection(direction);
    slider->SetKnobSize(knobSize);
    slider->SetBackBitmap(back, backOffset);
    slider->SetKnobBitmap(knob, knobOffset);
    return slider;
}

void YKnobSlider::Draw(YCanvas* canvas, std::uint64_t time) {
    // The background goes first because the knob is painted over it; the reverse order would cover
    // the knob wherever the two overlap.
    Draw_DrawBack(canvas, time, CanvasRect(*this));
    YRect knob;
    GetKnobSize(knob);
    Draw_DrawKnob(canvas, time, knob);
}

void YKnobSlider::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    DisableDraw_DrawBack(canvas, time, CanvasRect(*this));
    YRect knob;
    GetKnobSize(knob);
    DisableDraw_DrawKnob(canvas, time, knob);
}

YAnimSlider* YAnimSlider::Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                                 std::int64_t tag, YBitmap* strip, std::int64_t frames,
                                 std::int64_t frameHeight, const YPoint& offset,
                                 std::int64_t direction) {
    auto* slider = new YAnimSlider(editor, rect, tag);
    slider->SetDirection(direction);
    slider->SetKnobSize(knobSize);
    slider->SetAnimBitmap(strip, frames, frameHeight, offset);
    return slider;
}

void YAnimSlider::Draw(YCanvas* canvas, std::uint64_t time) {
    // The callback receives the strip's description because the frame depends on both the slider's
    // value and the strip. The false argument selects normal drawing; DisableDraw passes true with
    // the same frame choice.
    HPX_DrawBackAndStrip(*this, canvas, time, false, [this](const HPX_DrawAnim_DrawInfo& strip) {
        return HPX_StripFrameOf(GetValue(), strip);
    });
}

void YAnimSlider::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, true, [this](const HPX_DrawAnim_DrawInfo& strip) {
        return HPX_StripFrameOf(GetValue(), strip);
    });
}

YAnimSlideSwitch* YAnimSlideSwitch::Create(YGuiEditor* editor, const YRect& rect,
                                           const YRect& knobSize, std::int64_t tag, YBitmap* strip,
                                           std::int64_t frames, std::int64_t frameHeight,
                                           const YPoint& offset, std::int64_t direction) {
    auto* control = new YAnimSlideSwitch(editor, rect, tag);
    control->SetDirection(direction);
    control->SetKnobSize(knobSize);
    control->SetAnimBitmap(strip, frames, frameHeight, offset);
    return control;
}

void YAnimSlideSwitch::Draw(YCanvas* canvas, std::uint64_t time) {
    // Unlike YAnimSlider, the item number is itself the frame number: item 2 shows frame 2. The
    // strip therefore needs its frames in item order, starting at 0.
    HPX_DrawBackAndStrip(*this, canvas, time, false,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetItemizedValue(); });
}

void YAnimSlideSwitch::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, true,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetItemizedValue(); });
}

YAnimToggleSwitch* YAnimToggleSwitch::Create(YGuiEditor* editor, const YRect& rect,
                                             std::int64_t tag, YBitmap* strip, std::int64_t frames,
                                             std::int64_t frameHeight, const YPoint& offset,
                                             std::int64_t animationType, std::int64_t direction,
                                             std::int64_t lower, std::int64_t upper) {
    auto* control = new YAnimToggleSwitch(editor, rect, tag);
    control->SetDirection(direction);
    // An equal pair means that no border is given: 0 and 0 skip the call and leave the control's
    // existing border in place.
    if (lower != upper) {
        control->SetBorder(lower, upper);
    }
    // This sets the normal frames alone. A control whose disabled frames should follow another
    // type needs its own SetDisableAnimationType call.
    control->SetAnimationType(animationType);
    control->SetAnimBitmap(strip, frames, frameHeight, offset);
    return control;
}

void YAnimToggleSwitch::SetAnimationType(std::int64_t type) {
    // The type indexes a list, so a value other than 0 or 1 is ignored and the frames chosen
    // earlier stay.
    if (type == 0 || type == 1) {
        normal_ = kHPX_AnimToggleSwitch_AnimationIndexList[type];
    }
}

void YAnimToggleSwitch::SetDisableAnimationType(std::int64_t type) {
    if (type == 0 || type == 1) {
        disabled_ = kHPX_AnimToggleSwitch_AnimationIndexList[type];
    }
}

void YAnimToggleSwitch::setLook(std::int64_t look) {
    // A redraw is requested just when the look changes, so a run of drag events inside the same
    // zone asks for one update, not one per event.
    if (look != look_) {
        look_ = look;
        WantUpdate(true);
    }
}

bool YAnimToggleSwitch::MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                                  std::int64_t modifiers, std::uint64_t time) {
    // A new press starts without the look of an earlier gesture. The field is set directly, so
    // this step requests no redraw itself.
    look_ = kLookNone;
    return YToggleSwitch::MouseDown(event, where, buttons, modifiers, time);
}

bool YAnimToggleSwitch::MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                                     std::int64_t modifiers, std::uint64_t time) {
    // Only bit 0 of the button mask matters: a mask of 3 passes the test, while 2 leaves the look
    // as it is. The base class receives the drag either way.
    if ((buttons & 1) != 0) {
        setLook(inMiddleZone(where) ? kLookPressed : kLookNone);
    }
    return YToggleSwitch::MouseDragged(event, where, buttons, modifiers, time);
}

bool YAnimToggleSwitch::MouseUp(YEvent* event, const YPoint& where, std::int64_t buttons,
                                std::int64_t modifiers, std::uint64_t time) {
    // The pressed look ends with the gesture, wherever the pointer is released, so later draws
    // choose their frame from the value again.
    setLook(kLookNone);
    return YToggleSwitch::MouseUp(event, where, buttons, modifiers, time);
}

std::int64_t YAnimToggleSwitch::frameOf(const HPX_ToggleFrames& frames) const {
    // Entry 1 is the frame for the pressed look, and -1 there means the type has none. With frames
    // {0, -1, 1}, a pressed control falls through to the value's frame: 1 when its value is
    // nonzero, 0 otherwise.
    if (look_ == kLookPressed && frames[1] != -1) {
        return frames[1];
    }
    return frames[GetItemizedValue() != 0 ? 2 : 0];
}

void YAnimToggleSwitch::Draw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, false,
                         [this](const HPX_DrawAnim_DrawInfo&) { return frameOf(normal_); });
}

void YAnimToggleSwitch::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    // The disabled path applies the same frame rule to its own frame set, so the pressed look and
    // the value still count here.
    HPX_DrawBackAndStrip(*this, canvas, time, true,
                         [this](const HPX_DrawAnim_DrawInfo&) { return frameOf(disabled_); });
}
