/*
 * Turns mouse points into switch positions, either through clickable areas or through the angle on
 * the dial. HitTestCode decides which part of the control a point belongs to, MouseDown broadcasts
 * the position of a clicked area, and PointToValue snaps the base dial's continuous value to a
 * position centre. HitTestCode measures angles with the converter that CreateVectorToDegree
 * prepares, so a change to the arc there also changes what counts as a hit.
 */
#include "addons/effects/toolkit/dials/YRotarySwitch.h"

#include <algorithm>

YRotarySwitch::YRotarySwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YDial_vst_rack_qx(editor, rect, tag) {
    SetLinearIncrementSpeed(0.05f);
}

YRotarySwitch* YRotarySwitch::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                     std::int64_t direction, std::int64_t minDegree,
                                     std::int64_t maxDegree, std::int64_t originX,
                                     std::int64_t originY, const YRect* clickRects,
                                     std::int64_t count) {
    // The caller receives a raw pointer to the new control; nothing here keeps or deletes it.
    auto* control = new YRotarySwitch(editor, rect, tag);
    control->SetDirection(direction);
    control->SetMinMaxDegree(minDegree, maxDegree);
    control->SetOrigin(originX, originY);
    control->AddClickRects(clickRects, count);
    return control;
}

void YRotarySwitch::CreateVectorToDegree(std::int64_t mode, bool reverse,
                                         YVectorToDegree& converter) const {
    // The base has to fill the converter first, because the limits adjusted below are read back
    // from it.
    YDial_vst_rack_qx::CreateVectorToDegree(mode, reverse, converter);
    const std::int64_t lo = converter.GetMinDegree_Convert();
    const std::int64_t hi = converter.GetMaxDegree_Convert();
    const std::int64_t w = (hi - lo) / (2 * (lastPosition() + 1));
    // The bounds 1 and 359 keep the arc short of a full turn: with lo 20 and w 30 the low end
    // becomes 1, not -10.
    const std::int64_t wideLo = std::max<std::int64_t>(1, lo - w);
    const std::int64_t wideHi = std::min<std::int64_t>(359, hi + w);
    converter.SetMinMaxDegree(converter.RestoreDegree(wideLo), converter.RestoreDegree(wideHi));
}

std::int64_t YRotarySwitch::HitTestCode(YEvent* event, const YPoint& where, std::int64_t buttons,
                                        std::int64_t modifiers, std::uint64_t time) {
    // Areas are tested before the pane, so an area wins where it overlaps the dial and counts even
    // where the pane test would fail.
    if (PointToClickRectValue(where) != -1) {
        return kHitClickRect;
    }
    if (!YPane::HitTest(event, where, buttons, modifiers, time)) {
        return kHitNone;
    }
    if (GetEditMode() != kEditCircular) {
        return kHitFace;
    }
    const auto withinArc = [&](bool reverse, std::int64_t& position) {
        YVectorToDegree converter;
        CreateVectorToDegree(GetEditMode(), reverse, converter);
        const Angles a = AnglesOf(converter, where);
        // The division relies on lastPosition() being at least 1, which holds as long as the
        // switch has two positions.
        const std::int64_t margin = (a.hi - a.lo) / (2 * lastPosition());
        // An arc whose ends coincide would divide by zero, so it yields -1, which is no position
        // index.
        position =
            a.hi == a.lo
                ? -1
                : positionOf(static_cast<float>(a.d - a.lo) / static_cast<float>(a.hi - a.lo));
        return a.lo - margin <= a.d && a.d <= a.hi + margin;
    };
    std::int64_t position = -1;
    // withinArc must run before the comparison because it fills position. The reverse arc counts
    // only over the position already selected; elsewhere the test falls through to the normal arc.
    if (GetUseEditReverse() && withinArc(true, position) && position == positionOf(GetValue())) {
        return kHitReverse;
    }
    return withinArc(false, position) ? kHitFace : kHitDeclined;
}

float YRotarySwitch::PointToValue(YEvent* event, const YPoint& where, std::int64_t buttons,
                                  std::int64_t modifiers, std::uint64_t time) {
    const float raw = YDial_vst_rack_qx::PointToValue(event, where, buttons, modifiers, time);
    const std::int64_t position = positionOf(raw);
    // A point inside the current position returns the stored value untouched, so a value lying off
    // the centre is not pulled to it.
    if (position == positionOf(GetValue())) {
        return GetValue();
    }
    return HPX_SwitchPositionCentre(position, GetResolution());
}

bool YRotarySwitch::MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                              std::int64_t modifiers, std::uint64_t time) {
    const std::int64_t clicked = PointToClickRectValue(where);
    if (clicked != -1) {
        BroadcastValueChanged(GetTag(), HPX_SwitchPositionCentre(clicked, GetResolution()));
    }
    return YDial_vst_rack_qx::MouseDown(event, where, buttons, modifiers, time);
}

void YRotarySwitch::AddClickRect(const YRect& rect, std::int64_t value) {
    clickRects_.add(rect, value);
}

void YRotarySwitch::AddClickRects(const YRect* rects, std::int64_t count) {
    clickRects_.addAll(rects, count);
}

std::int64_t YRotarySwitch::PointToClickRectValue(const YPoint& where) const {
    YRect r;
    GetSize(r);
    // Areas are stored relative to the control's top-left corner: with the control at (100, 40),
    // the point (110, 45) is looked up as (10, 5).
    return clickRects_.valueAt({where.x - r.left, where.y - r.top});
}
