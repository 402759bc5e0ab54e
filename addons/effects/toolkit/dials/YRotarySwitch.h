#pragma once

#include <cstdint>

#include "addons/effects/toolkit/controls/HPX_SwitchPositions.h"
#include "addons/effects/toolkit/dials/YDial_vst_rack_qx.h"

// A dial that snaps to the positions its resolution gives (at least two) and can be set by
// clicking labelled areas. Its arc is widened by half a position at each end so that every
// position spans the same angle.
class YRotarySwitch : public YDial_vst_rack_qx {
public:
    YRotarySwitch(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    static YRotarySwitch* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                 std::int64_t direction, std::int64_t minDegree,
                                 std::int64_t maxDegree, std::int64_t originX, std::int64_t originY,
                                 const YRect* clickRects, std::int64_t count);

    bool MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    std::int64_t HitTestCode(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time) override;
    float PointToValue(YEvent* event, const YPoint& where, std::int64_t buttons,
                       std::int64_t modifiers, std::uint64_t time) override;
    void CreateVectorToDegree(std::int64_t mode, bool reverse,
                              YVectorToDegree& converter) const override;

    // A value of -1 stands for the number of areas so far.
    virtual void AddClickRect(const YRect& rect, std::int64_t value);
    // Each area selects its index in the array.
    virtual void AddClickRects(const YRect* rects, std::int64_t count);
    virtual void ClearClickRects() { clickRects_.clear(); }
    // The position the area under where selects, or -1.
    virtual std::int64_t PointToClickRectValue(const YPoint& where) const;

    // The last position index; the switch has one more position.
    std::int64_t lastPosition() const { return HPX_LastSwitchPosition(GetResolution()); }
    std::int64_t positionOf(float value) const {
        return HPX_SwitchPositionOf(value, GetResolution());
    }

private:
    HPX_SwitchClickRects clickRects_;
};
