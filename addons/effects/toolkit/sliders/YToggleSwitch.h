#pragma once

#include "addons/effects/toolkit/controls/YControl.h"

// A two-state switch in three zones along its axis: a press or drag into an outer zone sets
// that zone's state at once, a click released in the middle toggles.
class YToggleSwitch : public YControl {
public:
    static constexpr std::int64_t kDirectionHorizontal = 1;
    static constexpr std::int64_t kDirectionReverse = 8;

    YToggleSwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    static YToggleSwitch* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                 std::int64_t direction, std::int64_t lower, std::int64_t upper);

    virtual void SetDirection(std::int64_t direction) { direction_ = direction; }
    virtual std::int64_t GetDirection() const { return direction_; }
    // Pixels from the control's start along the axis.
    virtual void SetBorder(std::int64_t lower, std::int64_t upper) {
        lower_ = lower;
        upper_ = upper;
    }
    virtual std::int64_t PointToItemizedValue(const YPoint& where) const;

    bool MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    bool MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                      std::int64_t modifiers, std::uint64_t time) override;
    bool MouseUp(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                 std::uint64_t time) override;

protected:
    bool inMiddleZone(const YPoint& where) const;

private:
    bool isHorizontal() const { return (direction_ & kDirectionHorizontal) != 0; }
    std::int64_t along(const YPoint& p) const { return isHorizontal() ? p.x : p.y; }
    std::int64_t start() const;
    // The state of the start zone.
    std::int64_t startState() const { return (direction_ & kDirectionReverse) != 0 ? 1 : 0; }

    std::int64_t direction_;
    std::int64_t lower_;
    std::int64_t upper_;
    YPoint lastPoint_;
};
