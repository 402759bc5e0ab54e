#pragma once

#include <cstdint>

#include "addons/effects/toolkit/controls/HPX_LinearDrag.h"
#include "addons/effects/toolkit/controls/YControl.h"

// A knob moved along a straight track. The edit mode follows the user's slider preference:
// relative moves by the pixels dragged with the cursor hidden and held, jump puts the knob's
// centre under the pointer, touch takes only presses on the knob, ramp steps toward the
// pointer on a timer while the button is held (the host sends drags on its timer).
class YSlider_vst_rack_qx : public YControl {
public:
    static constexpr std::int64_t kEditRelative = 0;
    static constexpr std::int64_t kEditJump = 1;
    static constexpr std::int64_t kEditTouch = 2;
    static constexpr std::int64_t kEditRamp = 3;
    // Direction bits: horizontal (else vertical), and reversed (the value grows toward the
    // left or the top).
    static constexpr std::int64_t kDirectionHorizontal = 1;
    static constexpr std::int64_t kDirectionReverse = 8;
    static constexpr std::int64_t kHitNone = 0;
    static constexpr std::int64_t kHitKnob = 1;
    static constexpr std::int64_t kHitTrack = 2;
    static constexpr std::int64_t kHitClickRect = 3;
    static constexpr float kFineFactor = 0.25f;
    static constexpr std::uint64_t kRampFirstDelay = 500;
    static constexpr std::uint64_t kRampInterval = 30;

    YSlider_vst_rack_qx(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    static YSlider_vst_rack_qx* Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                                       std::int64_t tag, std::int64_t direction);

    virtual void SetEditMode(std::int64_t mode) { editMode_ = mode; }
    virtual std::int64_t GetEditMode() const { return editMode_; }
    virtual void SetDirection(std::int64_t direction) { direction_ = direction; }
    virtual std::int64_t GetDirection() const { return direction_; }
    // Relative to the knob's position on the track.
    virtual void SetKnobSize(const YRect& size) { knobSize_ = size; }
    // The knob's rectangle in the super view's coordinates at the present value.
    virtual void GetKnobSize(YRect& rect) const;
    virtual std::int64_t GetBackWidth() const;
    virtual std::int64_t GetKnobWidth() const;
    virtual std::int64_t GetMouseMoveWidth() const { return GetBackWidth() - GetKnobWidth(); }

    virtual float PointToValue(YEvent* event, const YPoint& where, std::int64_t buttons,
                               std::int64_t modifiers, std::uint64_t time);
    virtual float PointToValue_Jump(const YPoint& where) const;
    virtual float PointToValue_Linear(const YPoint& where);
    virtual float PointToValue_HideLinear(const YPoint& where);
    virtual float PointToValue_Ramp(const YPoint& where, std::uint64_t time);

    bool MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    bool MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                      std::int64_t modifiers, std::uint64_t time) override;
    bool MouseUp(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                 std::uint64_t time) override;
    bool HitTest(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                 std::uint64_t time) override {
        return HitTestCode(event, where, buttons, modifiers, time) != kHitNone;
    }
    virtual std::int64_t HitTestCode(YEvent* event, const YPoint& where, std::int64_t buttons,
                                     std::int64_t modifiers, std::uint64_t time);

protected:
    bool isHorizontal() const { return (direction_ & kDirectionHorizontal) != 0; }
    bool isReversed() const { return (direction_ & kDirectionReverse) != 0; }
    // The coordinate along the axis, and the control's start on it.
    std::int64_t along(const YPoint& p) const { return isHorizontal() ? p.x : p.y; }
    std::int64_t start() const;

private:
    std::int64_t editMode_ = kEditRelative;
    std::int64_t direction_;
    YRect knobSize_;
    bool fine_ = false;
    float valueAtPress_ = 0.0f;
    YPoint lastPoint_;
    std::int64_t accumulator_ = 0;
    float pressValue_ = 0.0f;
    std::int64_t fineOffset_ = 0;
    std::int64_t rampState_ = 0;
    std::uint64_t nextRampTime_ = 0;
    HPX_HeldCursor cursor_;
};
