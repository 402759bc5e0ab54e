#include "addons/effects/toolkit/sliders/YSlideSwitch.h"

YSlideSwitch::YSlideSwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YSlider_vst_rack_qx(editor, rect, tag) {
    YSlider_vst_rack_qx::SetEditMode(kEditJump);
}

YSlideSwitch* YSlideSwitch::Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                                   std::int64_t tag, std::int64_t direction) {
    auto* control = new YSlideSwitch(editor, rect, tag);
    control->SetDirection(direction);
    control->SetKnobSize(knobSize);
    return control;
}

std::int64_t YSlideSwitch::PointToClickRectValue(const YPoint& where) const {
    YRect r;
    GetSize(r);
    return clickRects_.valueAt({where.x - r.left, where.y - r.top});
}

std::int64_t YSlideSwitch::HitTestCode(YEvent* event, const YPoint& where, std::int64_t buttons,
                                       std::int64_t modifiers, std::uint64_t time) {
    if (PointToClickRectValue(where) != -1) {
        return kHitClickRect;
    }
    return YSlider_vst_rack_qx::HitTestCode(event, where, buttons, modifiers, time);
}

float YSlideSwitch::PointToValue(YEvent*, const YPoint& where, std::int64_t, std::int64_t,
                                 std::uint64_t) {
    const std::int64_t back = GetBackWidth();
    if (back <= 0) {
        return GetValue();
    }
    float j = static_cast<float>(along(where) - start()) / static_cast<float>(back);
    j = std::clamp(isReversed() ? 1.0f - j : j, 0.0f, 1.0f);
    const float resolution = GetResolution();
    const std::int64_t position = HPX_SwitchPositionOf(j, resolution);
    if (position == HPX_SwitchPositionOf(GetValue(), resolution)) {
        return GetValue();
    }
    return HPX_SwitchPositionCentre(position, resolution);
}

bool YSlideSwitch::MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time) {
    const std::int64_t clicked = PointToClickRectValue(where);
    if (clicked != -1) {
        BroadcastValueChanged(GetTag(), HPX_SwitchPositionCentre(clicked, GetResolution()));
    }
    return YSlider_vst_rack_qx::MouseDown(event, where, buttons, modifiers, time);
}
