#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YVectorToDegree.h"
#include "addons/effects/toolkit/controls/HPX_LinearDrag.h"
#include "addons/effects/toolkit/controls/YControl.h"

// A knob turned with the mouse around its origin. The edit mode follows the user's knob
// preference: circular jumps to the pressed angle, relative circular turns by the angle the
// pointer sweeps, linear counts pixels up and right with the cursor hidden and held at the
// press point. Shift (fine mode) turns a quarter as fast and keeps the value on a press.
class YDial_vst_rack_qx : public YControl {
public:
    static constexpr std::int64_t kEditCircular = 0;
    static constexpr std::int64_t kEditRelativeCircular = 1;
    static constexpr std::int64_t kEditLinear = 2;
    // What a press meets: nothing, the face, the point opposite the indicator (a reverse grab),
    // a place a rotary switch declines, or a rotary switch's click rectangle.
    static constexpr std::int64_t kHitNone = 0;
    static constexpr std::int64_t kHitFace = 1;
    static constexpr std::int64_t kHitReverse = 2;
    static constexpr std::int64_t kHitDeclined = 3;
    static constexpr std::int64_t kHitClickRect = 4;
    static constexpr float kFineFactor = 0.25f;

    YDial_vst_rack_qx(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    static YDial_vst_rack_qx* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                     std::int64_t direction, std::int64_t minDegree,
                                     std::int64_t maxDegree, std::int64_t originX,
                                     std::int64_t originY);

    virtual void SetEditMode(std::int64_t mode) { editMode_ = mode; }
    virtual std::int64_t GetEditMode() const { return editMode_; }
    virtual void SetDirection(std::int64_t direction) { direction_ = direction; }
    virtual std::int64_t GetDirection() const { return direction_; }
    virtual void SetMinMaxDegree(std::int64_t minDegree, std::int64_t maxDegree) {
        minDegree_ = minDegree;
        maxDegree_ = maxDegree;
    }
    virtual std::int64_t GetMinDegree() const { return minDegree_; }
    virtual std::int64_t GetMaxDegree() const { return maxDegree_; }
    // Relative to the control's top-left corner.
    virtual void SetOrigin(const YPoint& origin) { origin_ = origin; }
    virtual void SetOrigin(std::int64_t x, std::int64_t y) { SetOrigin(YPoint{x, y}); }
    virtual void GetOrigin(YPoint& origin) const { origin = origin_; }
    virtual void SetUseEditReverse(bool on) { useEditReverse_ = on; }
    virtual bool GetUseEditReverse() const { return useEditReverse_; }
    // Clamped to 0..90 degrees.
    virtual void SetReverseRange(std::int64_t degrees);
    virtual std::int64_t GetReverseRange() const { return reverseRange_; }
    virtual void SetLinearIncrementSpeed(float speed) { linearSpeed_ = speed; }
    // Steps per pixel of a linear drag, from the parameter's ZKit range.
    virtual float GetLinearIncrementSpeed() const;

    bool MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    bool MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                      std::int64_t modifiers, std::uint64_t time) override;
    bool MouseUp(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                 std::uint64_t time) override;
    // Any code but kHitNone is a hit for the view; a declined place declines the press itself.
    bool HitTest(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                 std::uint64_t time) override {
        return HitTestCode(event, where, buttons, modifiers, time) != kHitNone;
    }
    virtual std::int64_t HitTestCode(YEvent* event, const YPoint& where, std::int64_t buttons,
                                     std::int64_t modifiers, std::uint64_t time);

    virtual float PointToValue(YEvent* event, const YPoint& where, std::int64_t buttons,
                               std::int64_t modifiers, std::uint64_t time);
    virtual float PointToValue_Circular(YEvent* event, const YPoint& where, std::int64_t buttons,
                                        std::int64_t modifiers, std::uint64_t time);
    virtual float PointToValue_RelativeCircular(YEvent* event, const YPoint& where,
                                                std::int64_t buttons, std::int64_t modifiers,
                                                std::uint64_t time);
    virtual float PointToValue_Linear(YEvent* event, const YPoint& where, std::int64_t buttons,
                                      std::int64_t modifiers, std::uint64_t time);
    // Sets the converter up for this control in the coordinates mouse points arrive in; a
    // reverse converter measures from the point opposite.
    virtual void CreateVectorToDegree(std::int64_t mode, bool reverse,
                                      YVectorToDegree& converter) const;

protected:
    // A point's converted angle and the converted ends of the arc.
    struct Angles {
        std::int64_t d;
        std::int64_t lo;
        std::int64_t hi;
    };
    static Angles AnglesOf(const YVectorToDegree& converter, const YPoint& point);
    const YVectorToDegree& converter() const { return converter_; }
    bool isLeftDown(std::int64_t buttons) const { return (buttons & 1) != 0; }

private:
    // Keeps the degrees turned past either end, so that turning back first undoes them.
    void anchorOvershoot(const YPoint& point);

    std::int64_t editMode_ = kEditCircular;
    YVectorToDegree converter_;
    std::int64_t direction_ = YVectorToDegree::kDirectionClockwise;
    std::int64_t minDegree_ = 30;
    std::int64_t maxDegree_ = 330;
    YPoint origin_;
    bool fine_ = false;
    float valueAtPress_ = 0.0f;
    YPoint lastPoint_;
    bool reverseGrab_ = false;
    bool useEditReverse_ = false;
    std::int64_t reverseRange_ = 30;
    std::int64_t lastAngle_ = 0;
    std::int64_t angleAccumulator_ = 0;
    HPX_LinearDrag linear_;
    float linearSpeed_ = 1.0f;
    HPX_HeldCursor cursor_;
};
