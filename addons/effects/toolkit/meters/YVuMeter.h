#pragma once

#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"
#include "addons/effects/toolkit/panes/YView.h"

// A passive level display: the editor feeds its value from the effect's level buffer, its tag
// being the level channel. It takes no mouse.
class YVuMeter : public YControl {
public:
    YVuMeter(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
};

// A meter drawn as frame trunc(value x frames) of a strip over its background.
class YAnimVuMeter : public YVuMeter, public YDrawBack, public YDrawAnim {
public:
    using YVuMeter::YVuMeter;
    static YAnimVuMeter* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                                const YPoint& offset);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// One display area shared by several controls' readouts: it shows the sub-panes whose tag is
// that of the control being dragged, holds them 500 ms after the release, then follows the
// control under the mouse.
class YMultiTextView : public YView {
public:
    static constexpr std::uint64_t kHoldTime = 500;

    YMultiTextView(YGuiEditor* editor, const YRect& rect) : YView(editor, rect) {}
    // The pane is hidden and takes no mouse until its control is dragged or hovered.
    bool AddSubPane(YPane* pane) override;
    void Idle(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
              std::uint64_t time) override;
    std::int64_t shownTag() const { return shownTag_; }

private:
    std::int64_t shownTag_ = kNoTag;
    std::int64_t lastMode_ = 0;
    std::uint64_t holdStart_ = 0;
};
