#pragma once

#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"

// An image on the panel, fixed or chosen by a parameter's value. It never takes the mouse, so
// presses reach what lies beneath.
class YPicture : public YControl {
public:
    YPicture(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
};

class YBitmapPicture : public YPicture, public YDrawBack {
public:
    using YPicture::YPicture;
    static YBitmapPicture* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                  YBitmap* bitmap, const YPoint& offset);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// The strip frame of the parameter's item over the background.
class YAnimPicture : public YPicture, public YDrawBack, public YDrawAnim {
public:
    using YPicture::YPicture;
    static YAnimPicture* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                                const YPoint& offset);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};
