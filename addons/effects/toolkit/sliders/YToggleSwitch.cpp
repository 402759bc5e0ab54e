#include "addons/effects/toolkit/sliders/YToggleSwitch.h"

#include "addons/effects/toolkit/controls/HPX_SwitchPositions.h"

namespace {

std::int64_t LongSide(const YRect& r) {
    return r.width() < r.height() ? r.height() : r.width();
}

} // namespace

YToggleSwitch::YToggleSwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YControl(editor, rect, tag), direction_(rect.width() < rect.height() ? 10 : 5),
      lower_(LongSide(rect) / 3), upper_((LongSide(rect) / 3) * 2) {}

YToggleSwitch* YToggleSwitch::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                     std::int64_t direction, std::int64_t lower,
                                     std::int64_t upper) {
    auto* control = new YToggleSwitch(editor, rect, tag);
    control->SetDirection(direction);
    if (lower != upper) {
        control->SetBorder(lower, upper);
    }
    return control;
}

std::int64_t YToggleSwitch::start() const {
    YRect r;
    GetSize(r);
    return isHorizontal() ? r.left : r.top;
}

bool YToggleSwitch::inMiddleZone(const YPoint& where) const {
    const std::int64_t c = along(where);
    return start() + lower_ < c && c < start() + upper_;
}

std::int64_t YToggleSwitch::PointToItemizedValue(const YPoint& where) const {
    const std::int64_t current = GetItemizedValue();
    const std::int64_t c = along(where);
    if (c == along(lastPoint_)) {
        return current;
    }
    if (c <= start() + lower_) {
        return startState();
    }
    if (c >= start() + upper_) {
        return 1 - startState();
    }
    return current;
}

bool YToggleSwitch::MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                              std::int64_t modifiers, std::uint64_t time) {
    YRect r;
    GetSize(r);
    lastPoint_ =
        GetItemizedValue() == startState() ? YPoint{r.left, r.top} : YPoint{r.right, r.bottom};
    return MouseDragged(event, where, buttons, modifiers, time);
}

bool YToggleSwitch::MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                                 std::int64_t modifiers, std::uint64_t time) {
    if ((buttons & 1) == 0) {
        return MouseUp(event, where, buttons, modifiers, time);
    }
    const std::int64_t state = PointToItemizedValue(where);
    if (state != GetItemizedValue()) {
        BroadcastValueChanged(GetTag(), HPX_SwitchPositionCentre(state, GetResolution()));
    }
    lastPoint_ = where;
    return true;
}

bool YToggleSwitch::MouseUp(YEvent*, const YPoint& where, std::int64_t, std::int64_t,
                            std::uint64_t) {
    if (inMiddleZone(where)) {
        BroadcastValueChanged(
            GetTag(), HPX_SwitchPositionCentre(GetItemizedValue() == 0 ? 1 : 0, GetResolution()));
    }
    return false;
}
