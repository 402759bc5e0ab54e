#pragma once

#include "addons/effects/toolkit/dials/YDial_vst_rack_qx.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"
#include "addons/effects/toolkit/drawobjects/YDrawLine.h"

// A knob drawn as a background and an indicator line, shaded brightest where it points at the
// light degree and darkest opposite it.
class YDrawDial : public YDial_vst_rack_qx, public YDrawBack, public YDrawLine {
public:
    YDrawDial(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    static YDrawDial* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag, YBitmap* back,
                             const YPoint& backOffset, std::int64_t nearDistance,
                             std::int64_t farDistance, std::int64_t lightDegree,
                             const YColor& light, const YColor& shade, std::int64_t penWidth,
                             std::int64_t penStyle, std::int64_t direction, std::int64_t minDegree,
                             std::int64_t maxDegree, std::int64_t originX, std::int64_t originY);
    // Pixels from the origin to the two ends of the line.
    virtual void SetDistance(std::int64_t nearDistance, std::int64_t farDistance) {
        near_ = nearDistance;
        far_ = farDistance;
    }
    virtual void SetLightDegree(std::int64_t degree) { lightDegree_ = degree; }
    virtual void SetColor(const YColor& light, const YColor& shade) {
        light_ = light;
        shade_ = shade;
    }
    virtual void SetDisableColor(const YColor& light, const YColor& shade) {
        disabledLight_ = light;
        disabledShade_ = shade;
    }
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;

    // The line's colour at the present value.
    YColor indicatorColor(const YColor& light, const YColor& shade) const;
    // The line's ends, near then far, in the super view's coordinates.
    void indicatorEnds(YPoint& nearEnd, YPoint& farEnd) const;

private:
    double indicatorDegree() const;

    std::int64_t near_;
    std::int64_t far_;
    std::int64_t lightDegree_ = 135;
    YColor light_{200, 200, 200};
    YColor shade_{100, 100, 100};
    YColor disabledLight_{200, 200, 200};
    YColor disabledShade_{100, 100, 100};
};
