#pragma once

#include "addons/effects/toolkit/controls/HPX_SwitchPositions.h"
#include "addons/effects/toolkit/sliders/YSlider_vst_rack_qx.h"

// A slider that snaps to the positions its resolution gives, always in jump mode, and can be
// set by clicking labelled areas. The whole track is its move width.
class YSlideSwitch : public YSlider_vst_rack_qx {
public:
    YSlideSwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    static YSlideSwitch* Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                                std::int64_t tag, std::int64_t direction);

    // Always jump mode, whatever the preference.
    void SetEditMode(std::int64_t) override { YSlider_vst_rack_qx::SetEditMode(kEditJump); }
    std::int64_t GetMouseMoveWidth() const override { return GetBackWidth(); }
    float PointToValue(YEvent* event, const YPoint& where, std::int64_t buttons,
                       std::int64_t modifiers, std::uint64_t time) override;
    bool MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    std::int64_t HitTestCode(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time) override;

    virtual void AddClickRect(const YRect& rect, std::int64_t value) {
        clickRects_.add(rect, value);
    }
    virtual void AddClickRects(const YRect* rects, std::int64_t count) {
        clickRects_.addAll(rects, count);
    }
    virtual void ClearClickRects() { clickRects_.clear(); }
    virtual std::int64_t PointToClickRectValue(const YPoint& where) const;

private:
    HPX_SwitchClickRects clickRects_;
};
