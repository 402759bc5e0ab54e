#include "addons/effects/toolkit/sliders/YSlider_vst_rack_qx.h"

#include <algorithm>

namespace {

constexpr std::int64_t kRampNone = 0;
constexpr std::int64_t kRampUp = 1;
constexpr std::int64_t kRampDown = 2;
constexpr std::int64_t kRampStopped = 3;

// Vertical and reversed (growing upward) when narrower than tall, else horizontal.
std::int64_t DefaultDirection(const YRect& r) {
    return r.width() < r.height() ? 10 : 5;
}

} // namespace

YSlider_vst_rack_qx::YSlider_vst_rack_qx(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YControl(editor, rect, tag), direction_(DefaultDirection(rect)) {
    const std::int64_t k = std::min(rect.width(), rect.height());
    knobSize_ = {0, 0, k, k};
}

YSlider_vst_rack_qx* YSlider_vst_rack_qx::Create(YGuiEditor* editor, const YRect& rect,
                                                 const YRect& knobSize, std::int64_t tag,
                                                 std::int64_t direction) {
    auto* slider = new YSlider_vst_rack_qx(editor, rect, tag);
    slider->SetDirection(direction);
    slider->SetKnobSize(knobSize);
    return slider;
}

std::int64_t YSlider_vst_rack_qx::start() const {
    YRect r;
    GetSize(r);
    return isHorizontal() ? r.left : r.top;
}

std::int64_t YSlider_vst_rack_qx::GetBackWidth() const {
    YRect r;
    GetSize(r);
    return isHorizontal() ? r.width() : r.height();
}

std::int64_t YSlider_vst_rack_qx::GetKnobWidth() const {
    return isHorizontal() ? knobSize_.width() : knobSize_.height();
}

void YSlider_vst_rack_qx::GetKnobSize(YRect& rect) const {
    const std::int64_t move = GetMouseMoveWidth();
    const float v = isReversed() ? 1.0f - GetValue() : GetValue();
    const std::int64_t pos =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(static_cast<float>(move) * v + 0.5f), 0,
                                 std::max<std::int64_t>(move, 0));
    YRect r;
    GetSize(r);
    rect = isHorizontal() ? knobSize_.offsetBy(r.left + pos, r.top)
                          : knobSize_.offsetBy(r.left, r.top + pos);
}

std::int64_t YSlider_vst_rack_qx::HitTestCode(YEvent* event, const YPoint& where,
                                              std::int64_t buttons, std::int64_t modifiers,
                                              std::uint64_t time) {
    if (!YPane::HitTest(event, where, buttons, modifiers, time)) {
        return kHitNone;
    }
    YRect knob;
    GetKnobSize(knob);
    return knob.contains(where) ? kHitKnob : kHitTrack;
}

float YSlider_vst_rack_qx::PointToValue_Jump(const YPoint& where) const {
    const std::int64_t move = GetMouseMoveWidth();
    if (move <= 0) {
        return GetValue();
    }
    const float j = static_cast<float>(along(where) - start() - (GetBackWidth() - move) / 2) /
                    static_cast<float>(move);
    return std::clamp(isReversed() ? 1.0f - j : j, 0.0f, 1.0f);
}

float YSlider_vst_rack_qx::PointToValue_Linear(const YPoint& where) {
    const std::int64_t c = along(where);
    const std::int64_t last = along(lastPoint_);
    const std::int64_t move = GetMouseMoveWidth();
    if (c == last || move <= 0) {
        return GetValue();
    }
    accumulator_ += c - last;
    const float factor = fine_ ? kFineFactor : 1.0f;
    float v = static_cast<float>(accumulator_ - fineOffset_) / static_cast<float>(move) * factor;
    if (isReversed()) {
        v = -v;
    }
    return std::clamp(valueAtPress_ + v, 0.0f, 1.0f);
}

float YSlider_vst_rack_qx::PointToValue_HideLinear(const YPoint& where) {
    const float v = PointToValue_Linear(where);
    // Motion past an end is dropped, so that moving back moves the value at once. The sign is
    // that of the value's motion, whatever the track's direction.
    const std::int64_t motion = isReversed() ? -accumulator_ : accumulator_;
    if ((v <= 0.0f && motion < 0) || (v >= 1.0f && motion > 0)) {
        valueAtPress_ = v;
        accumulator_ = 0;
        fineOffset_ = 0;
    }
    return v;
}

float YSlider_vst_rack_qx::PointToValue_Ramp(const YPoint& where, std::uint64_t time) {
    if (rampState_ == kRampStopped || nextRampTime_ >= time) {
        return GetValue();
    }
    const float current = GetValue();
    const float j = PointToValue_Jump(where);
    float v = current;
    if (rampState_ == kRampUp && j > current) {
        v = IncrementNormalizedValue(current, 1);
    } else if (rampState_ == kRampDown && j < current) {
        v = IncrementNormalizedValue(current, -1);
    } else {
        // The ramp reached the pointer; it does not resume in this gesture.
        rampState_ = kRampStopped;
    }
    const auto interval = static_cast<std::uint64_t>(static_cast<float>(kRampInterval) /
                                                     (fine_ ? kFineFactor : 1.0f));
    nextRampTime_ = time + (nextRampTime_ == 0 ? kRampFirstDelay : interval);
    return std::clamp(v, 0.0f, 1.0f);
}

float YSlider_vst_rack_qx::PointToValue(YEvent*, const YPoint& where, std::int64_t, std::int64_t,
                                        std::uint64_t time) {
    if (editMode_ == kEditRelative) {
        return PointToValue_HideLinear(where);
    }
    if (rampState_ != kRampNone) {
        return PointToValue_Ramp(where, time);
    }
    return PointToValue_Linear(where);
}

bool YSlider_vst_rack_qx::MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                                    std::int64_t modifiers, std::uint64_t time) {
    const std::int64_t hit = HitTestCode(event, where, buttons, modifiers, time);
    fine_ = IsFineMode(modifiers);
    valueAtPress_ = pressValue_ = GetValue();
    lastPoint_ = where;
    accumulator_ = fineOffset_ = 0;
    rampState_ = kRampNone;
    nextRampTime_ = 0;
    cursor_ = HPX_HeldCursor{};
    if ((buttons & 1) == 0) {
        return MouseDragged(event, where, buttons, modifiers, time);
    }
    const float j = PointToValue_Jump(where);
    switch (editMode_) {
    case kEditRelative:
        cursor_.hide(event, where);
        return MouseDragged(event, where, buttons, modifiers, time);
    case kEditJump:
        pressValue_ = j;
        if (fine_) {
            return true;
        }
        valueAtPress_ = j;
        BroadcastValueChanged(GetTag(), j);
        return true;
    case kEditTouch:
        return hit == kHitKnob && MouseDragged(event, where, buttons, modifiers, time);
    default:
        if (hit == kHitClickRect) {
            rampState_ = kRampStopped;
        } else if (hit == kHitKnob) {
            rampState_ = kRampNone;
        } else {
            rampState_ = j > valueAtPress_ ? kRampUp : kRampDown;
        }
        return MouseDragged(event, where, buttons, modifiers, time);
    }
}

bool YSlider_vst_rack_qx::MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                                       std::int64_t modifiers, std::uint64_t time) {
    if ((buttons & 1) == 0) {
        return MouseUp(event, where, buttons, modifiers, time);
    }
    const bool fine = IsFineMode(modifiers);
    if (fine != fine_) {
        fine_ = fine;
        if (editMode_ == kEditRelative) {
            valueAtPress_ = GetValue();
            accumulator_ = 0;
        } else {
            // Leaving fine mode returns to the full-speed position measured from the press.
            valueAtPress_ = fine_ ? GetValue() : pressValue_;
            fineOffset_ = fine_ ? accumulator_ : 0;
        }
    }
    broadcastIfChanged(PointToValue(event, where, buttons, modifiers, time));
    lastPoint_ = cursor_.afterMove(event, where);
    return true;
}

bool YSlider_vst_rack_qx::MouseUp(YEvent* event, const YPoint&, std::int64_t, std::int64_t,
                                  std::uint64_t) {
    cursor_.show(event);
    return false;
}
