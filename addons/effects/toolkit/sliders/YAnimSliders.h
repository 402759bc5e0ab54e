#pragma once

#include <array>

#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"
#include "addons/effects/toolkit/drawobjects/YDrawKnob.h"
#include "addons/effects/toolkit/sliders/YSlideSwitch.h"
#include "addons/effects/toolkit/sliders/YToggleSwitch.h"

// The effect editors' fader: the background, then the knob bitmap at the value.
class YKnobSlider : public YSlider_vst_rack_qx, public YDrawKnob, public YDrawBack {
public:
    using YSlider_vst_rack_qx::YSlider_vst_rack_qx;
    static YKnobSlider* Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                               std::int64_t tag, YBitmap* back, const YPoint& backOffset,
                               YBitmap* knob, const YPoint& knobOffset, std::int64_t direction);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// A slider drawn as frame trunc(value x frames) of a strip.
class YAnimSlider : public YSlider_vst_rack_qx, public YDrawBack, public YDrawAnim {
public:
    using YSlider_vst_rack_qx::YSlider_vst_rack_qx;
    static YAnimSlider* Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                               std::int64_t tag, YBitmap* strip, std::int64_t frames,
                               std::int64_t frameHeight, const YPoint& offset,
                               std::int64_t direction);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// A slide switch drawn as the strip frame of its position.
class YAnimSlideSwitch : public YSlideSwitch, public YDrawBack, public YDrawAnim {
public:
    using YSlideSwitch::YSlideSwitch;
    static YAnimSlideSwitch* Create(YGuiEditor* editor, const YRect& rect, const YRect& knobSize,
                                    std::int64_t tag, YBitmap* strip, std::int64_t frames,
                                    std::int64_t frameHeight, const YPoint& offset,
                                    std::int64_t direction);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// Frame numbers of a toggle switch's off, middle (pressed) and on looks; -1 for no middle.
using HPX_ToggleFrames = std::array<std::int64_t, 3>;
// Type 0: a two-frame strip without a middle frame; type 1: three frames.
inline constexpr HPX_ToggleFrames kHPX_AnimToggleSwitch_AnimationIndexList[] = {{0, -1, 1},
                                                                                {0, 1, 2}};

// A toggle switch that also shows a pressed look while the button is held over its middle.
class YAnimToggleSwitch : public YToggleSwitch, public YDrawBack, public YDrawAnim {
public:
    static constexpr std::int64_t kLookNone = -1;
    static constexpr std::int64_t kLookPressed = 1;

    using YToggleSwitch::YToggleSwitch;
    static YAnimToggleSwitch* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                     YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                                     const YPoint& offset, std::int64_t animationType,
                                     std::int64_t direction, std::int64_t lower,
                                     std::int64_t upper);
    // A type outside the table changes nothing.
    virtual void SetAnimationType(std::int64_t type);
    virtual void SetAnimIndexList(std::int64_t off, std::int64_t middle, std::int64_t on) {
        normal_ = {off, middle, on};
    }
    virtual void SetDisableAnimationType(std::int64_t type);
    virtual void SetDisableAnimIndexList(std::int64_t off, std::int64_t middle, std::int64_t on) {
        disabled_ = {off, middle, on};
    }
    bool MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    bool MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                      std::int64_t modifiers, std::uint64_t time) override;
    bool MouseUp(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                 std::uint64_t time) override;
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
    // The frame the present state and look show from a list.
    std::int64_t frameOf(const HPX_ToggleFrames& frames) const;

private:
    void setLook(std::int64_t look);

    HPX_ToggleFrames normal_{0, 1, 2};
    HPX_ToggleFrames disabled_{0, 1, 2};
    std::int64_t look_ = kLookNone;
};
