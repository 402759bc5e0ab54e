/*
 * Turns mouse gestures into a value between 0 and 1 and broadcasts it. A press records the
 * starting value, point and angle and builds the angle converter, and each drag then works from
 * that state. In circular mode the press jumps to the pointer's angle, but the drag that follows
 * adds up swept angle just as relative circular mode does; linear mode counts pixels instead.
 * Changing fine mode in mid-drag sets a new base. Releasing the button shows the cursor again.
 */
#include "addons/effects/toolkit/dials/YDial_vst_rack_qx.h"

#include "addons/effects/toolkit/events/YEvent.h"

#include <algorithm>

// The origin starts at the middle of the control, relative to its corner: a 40 by 60 rectangle
// gives 20, 30.
YDial_vst_rack_qx::YDial_vst_rack_qx(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YControl(editor, rect, tag), origin_{rect.width() / 2, rect.height() / 2} {}

YDial_vst_rack_qx* YDial_vst_rack_qx::Create(YGuiEditor* editor, const YRect& rect,
                                             std::int64_t tag, std::int64_t direction,
                                             std::int64_t minDegree, std::int64_t maxDegree,
                                             std::int64_t originX, std::int64_t originY) {
    auto* dial = new YDial_vst_rack_qx(editor, rect, tag);
    dial->SetDirection(direction);
    dial->SetMinMaxDegree(minDegree, maxDegree);
    dial->SetOrigin(originX, originY);
    return dial;
}

void YDial_vst_rack_qx::SetReverseRange(std::int64_t degrees) {
    // This is the reach to each side of the opposite point, so 90 already covers half of the
    // circle.
    reverseRange_ = std::clamp<std::int64_t>(degrees, 0, 90);
}

float YDial_vst_rack_qx::GetLinearIncrementSpeed() const {
    return HPX_LinearIncrementSpeed(GetZKitMaxValue() - GetZKitMinValue());
}

void YDial_vst_rack_qx::CreateVectorToDegree(std::int64_t, bool reverse,
                                             YVectorToDegree& converter) const {
    // Moving the arc back by half a turn lets a point opposite the indicator read as the
    // indicator's own position; 30..330 becomes -150..150.
    const std::int64_t turn = reverse ? 180 : 0;
    converter.SetMinMaxDegree(minDegree_ - turn, maxDegree_ - turn);
    converter.SetDirection(direction_);
    YRect r;
    GetSize(r);
    // The stored origin is relative to the control, so its corner is added to match the incoming
    // mouse points.
    converter.SetOrigin({origin_.x + r.left, origin_.y + r.top});
}

YDial_vst_rack_qx::Angles YDial_vst_rack_qx::AnglesOf(const YVectorToDegree& converter,
                                                      const YPoint& point) {
    return {converter.GetDegree_Convert(point), converter.GetMinDegree_Convert(),
            converter.GetMaxDegree_Convert()};
}

std::int64_t YDial_vst_rack_qx::HitTestCode(YEvent* event, const YPoint& where,
                                            std::int64_t buttons, std::int64_t modifiers,
                                            std::uint64_t time) {
    // Calls the base test by name: this class's HitTest calls HitTestCode, so going through it
    // would recurse without end.
    if (!YPane::HitTest(event, where, buttons, modifiers, time)) {
        return kHitNone;
    }
    if (editMode_ != kEditCircular || !useEditReverse_) {
        return kHitFace;
    }
    YVectorToDegree reversed;
    CreateVectorToDegree(editMode_, true, reversed);
    const Angles a = AnglesOf(reversed, where);
    // With converted ends 30 and 330 and a value of 0.5, the indicator is at 180; a reverse range
    // of 30 then accepts 150 to 210.
    const auto indicator = static_cast<std::int64_t>(static_cast<float>(a.lo) +
                                                     static_cast<float>(a.hi - a.lo) * GetValue());
    const bool behind = indicator - reverseRange_ <= a.d && a.d <= indicator + reverseRange_;
    return behind ? kHitReverse : kHitFace;
}

// Leaves the accumulator alone inside the arc, so callers zero it first. With ends 30 and 330, a
// press at 20 stores -10, and the first 10 degrees back leave the value at 0.
void YDial_vst_rack_qx::anchorOvershoot(const YPoint& point) {
    const Angles a = AnglesOf(converter_, point);
    if (a.d < a.lo) {
        angleAccumulator_ = a.d - a.lo;
    } else if (a.d > a.hi) {
        angleAccumulator_ = a.d - a.hi;
    }
}

bool YDial_vst_rack_qx::MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                                  std::int64_t modifiers, std::uint64_t time) {
    const std::int64_t hit = HitTestCode(event, where, buttons, modifiers, time);
    // Refused before any gesture state is touched.
    if (hit == kHitDeclined) {
        return false;
    }
    fine_ = IsFineMode(modifiers);
    valueAtPress_ = GetValue();
    lastPoint_ = where;
    reverseGrab_ = hit == kHitReverse;
    // The converter serves the whole drag, and a reverse grab keeps its half-turn shift so that
    // the value does not leap to the far side.
    CreateVectorToDegree(editMode_, reverseGrab_, converter_);
    lastAngle_ = converter_.GetDegree_Convert(where);
    angleAccumulator_ = 0;
    linear_.anchor(valueAtPress_);
    cursor_ = HPX_HeldCursor{};

    // Without the left button, MouseDragged hands the press to MouseUp, which returns false.
    if (!isLeftDown(buttons)) {
        return MouseDragged(event, where, buttons, modifiers, time);
    }
    if (editMode_ == kEditLinear) {
        cursor_.hide(event, where);
        return MouseDragged(event, where, buttons, modifiers, time);
    }
    if (editMode_ == kEditRelativeCircular) {
        return MouseDragged(event, where, buttons, modifiers, time);
    }
    // A fine press in circular mode keeps the value; later drags turn it from there.
    if (fine_) {
        return true;
    }
    valueAtPress_ = PointToValue_Circular(event, where, buttons, modifiers, time);
    anchorOvershoot(where);
    // On a click rectangle the new value only becomes the base for dragging and is not broadcast
    // here.
    if (hit != kHitClickRect) {
        BroadcastValueChanged(GetTag(), valueAtPress_);
    }
    return true;
}

bool YDial_vst_rack_qx::MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                                     std::int64_t modifiers, std::uint64_t time) {
    if (!isLeftDown(buttons)) {
        return MouseUp(event, where, buttons, modifiers, time);
    }
    const bool fine = IsFineMode(modifiers);
    if (fine != fine_) {
        // The gesture starts over from here, so the value does not jump.
        fine_ = fine;
        CreateVectorToDegree(editMode_, reverseGrab_, converter_);
        if (editMode_ == kEditLinear) {
            linear_.anchor(GetValue());
        } else if (editMode_ == kEditRelativeCircular || fine_) {
            // The fine factor scales the whole accumulated angle, so without a new base 40 degrees
            // already turned would suddenly count as 10.
            valueAtPress_ = GetValue();
            angleAccumulator_ = 0;
        } else {
            valueAtPress_ = PointToValue_Circular(event, where, buttons, modifiers, time);
            angleAccumulator_ = 0;
            anchorOvershoot(where);
        }
    }
    broadcastIfChanged(PointToValue(event, where, buttons, modifiers, time));
    // Must follow PointToValue, because linear mode measures the move from the previous
    // lastPoint_.
    lastPoint_ = cursor_.afterMove(event, where);
    return true;
}

bool YDial_vst_rack_qx::MouseUp(YEvent* event, const YPoint&, std::int64_t, std::int64_t,
                                std::uint64_t) {
    cursor_.show(event);
    return false;
}

float YDial_vst_rack_qx::PointToValue(YEvent* event, const YPoint& where, std::int64_t buttons,
                                      std::int64_t modifiers, std::uint64_t time) {
    if (editMode_ == kEditLinear) {
        return PointToValue_Linear(event, where, buttons, modifiers, time);
    }
    // Circular mode comes here too, since its jump to an absolute angle is made in MouseDown or
    // when fine mode ends.
    return PointToValue_RelativeCircular(event, where, buttons, modifiers, time);
}

float YDial_vst_rack_qx::PointToValue_Circular(YEvent*, const YPoint& where, std::int64_t,
                                               std::int64_t, std::uint64_t) {
    const Angles a = AnglesOf(converter_, where);
    // An arc of no width would divide by zero, so the value stays as it is.
    if (a.hi == a.lo) {
        return GetValue();
    }
    return std::clamp(static_cast<float>(a.d - a.lo) / static_cast<float>(a.hi - a.lo), 0.0f, 1.0f);
}

float YDial_vst_rack_qx::PointToValue_RelativeCircular(YEvent*, const YPoint& where, std::int64_t,
                                                       std::int64_t, std::uint64_t) {
    const Angles a = AnglesOf(converter_, where);
    if (a.d == lastAngle_) {
        return GetValue();
    }
    angleAccumulator_ += YVectorToDegree::ConvertRange_M180_P180(a.d - lastAngle_);
    lastAngle_ = a.d;
    if (a.hi == a.lo) {
        return GetValue();
    }
    const float factor = fine_ ? kFineFactor : 1.0f;
    // Only the result is clamped, not the accumulator, so turning past an end must be turned back
    // before the value moves. Over a 300-degree arc, 30 degrees from 0.5 give 0.6, or 0.525 in
    // fine mode.
    return std::clamp(static_cast<float>(angleAccumulator_) / static_cast<float>(a.hi - a.lo) *
                              factor +
                          valueAtPress_,
                      0.0f, 1.0f);
}

float YDial_vst_rack_qx::PointToValue_Linear(YEvent*, const YPoint& where, std::int64_t,
                                             std::int64_t, std::uint64_t) {
    if (where == lastPoint_) {
        return GetValue();
    }
    // Up and right increase.
    const std::int64_t pixels = (lastPoint_.y - where.y) + (where.x - lastPoint_.x);
    // Both axes share one count: 3 up and 2 right make 5 pixels, while 3 up and 3 left cancel out.
    return linear_.move(*this, pixels, GetLinearIncrementSpeed(), fine_ ? kFineFactor : 1.0f);
}
