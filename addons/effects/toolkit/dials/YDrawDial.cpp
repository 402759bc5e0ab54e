/*
 * Draws a knob as a background with a line over it, working out the line's angle, ends and colour
 * from the present value on each draw. One angle calculation feeds both the position and the
 * shading, so the two stay in step. The enabled and disabled paths run the same steps with
 * separate colour pairs and line settings.
 */
#include "addons/effects/toolkit/dials/YDrawDial.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// t must lie in 0..1 to stay between the two bytes: 0 gives shade, 1 gives light, and fractions
// are dropped.
std::uint8_t Blend(std::uint8_t shade, std::uint8_t light, double t) {
    return static_cast<std::uint8_t>(static_cast<double>(shade) +
                                     (static_cast<double>(light) - static_cast<double>(shade)) * t);
}

} // namespace

// The default line ends scale with the control: a 60 by 60 rectangle gives 10 and 20 pixels.
YDrawDial::YDrawDial(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YDial_vst_rack_qx(editor, rect, tag), near_((rect.width() + rect.height()) / 12),
      far_(2 * ((rect.width() + rect.height()) / 12)) {}

YDrawDial* YDrawDial::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag, YBitmap* back,
                             const YPoint& backOffset, std::int64_t nearDistance,
                             std::int64_t farDistance, std::int64_t lightDegree,
                             const YColor& light, const YColor& shade, std::int64_t penWidth,
                             std::int64_t penStyle, std::int64_t direction, std::int64_t minDegree,
                             std::int64_t maxDegree, std::int64_t originX, std::int64_t originY) {
    auto* dial = new YDrawDial(editor, rect, tag);
    dial->SetDirection(direction);
    dial->SetMinMaxDegree(minDegree, maxDegree);
    dial->SetOrigin(originX, originY);
    dial->SetDistance(nearDistance, farDistance);
    dial->SetLightDegree(lightDegree);
    dial->SetColor(light, shade);
    // The black is a placeholder, since Draw replaces the line colour each time; the pen width and
    // style remain.
    dial->SetLineInfo({0, 0, 0}, penWidth, penStyle);
    dial->SetBackBitmap(back, backOffset);
    return dial;
}

double YDrawDial::indicatorDegree() const {
    // An arc may pass through zero. Clockwise from 330 to 30 gives -300 + 360 = 60 degrees;
    // counterclockwise from 30 to 330 gives 300 - 360 = -60.
    std::int64_t span = GetMaxDegree() - GetMinDegree();
    if ((GetDirection() & YVectorToDegree::kDirectionClockwise) != 0 &&
        GetMaxDegree() < GetMinDegree()) {
        span += 360;
    }
    if ((GetDirection() & YVectorToDegree::kDirectionCounterClockwise) != 0 &&
        GetMinDegree() < GetMaxDegree()) {
        span -= 360;
    }
    return static_cast<double>(GetMinDegree()) +
           static_cast<double>(GetValue()) * static_cast<double>(span);
}

void YDrawDial::indicatorEnds(YPoint& nearEnd, YPoint& farEnd) const {
    // Turns dial degrees into a mathematical angle: 0 points straight down, 90 left and 180 up.
    // The degree is cut to a whole number first, so the line moves in one-degree steps.
    const double theta =
        (270.0 - static_cast<double>(static_cast<std::int64_t>(indicatorDegree()))) *
        kRadiansPerDegree;
    YRect r;
    GetSize(r);
    YPoint origin;
    GetOrigin(origin);
    const auto at = [&](std::int64_t distance) {
        const double d = static_cast<double>(distance);
        return YPoint{static_cast<std::int64_t>(d * std::cos(theta)) + r.left + origin.x,
                      static_cast<std::int64_t>(-(d * std::sin(theta))) + r.top + origin.y};
    };
    nearEnd = at(near_);
    farEnd = at(far_);
}

YColor YDrawDial::indicatorColor(const YColor& light, const YColor& shade) const {
    // The 90 taken off here and the 270 below combine so that the cosine is that of the
    // indicator's angle from the light. With the light at 135, an indicator at 135 gives t = 1 and
    // one at 315 gives t = 0.
    const auto facing =
        static_cast<std::int64_t>(indicatorDegree() - static_cast<double>(lightDegree_) - 90.0);
    const double t = (1.0 + std::cos(static_cast<double>(270 - facing) * kRadiansPerDegree)) * 0.5;
    return {Blend(shade.red, light.red, t), Blend(shade.green, light.green, t),
            Blend(shade.blue, light.blue, t)};
}

void YDrawDial::Draw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawLine_DrawInfo line;
    GetLineDrawInfo(line);
    // The colour is stored before Draw_DrawLine runs, and the background is painted first so that
    // it does not cover the line.
    line.color = indicatorColor(light_, shade_);
    SetLineDrawInfo(line);
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    Draw_DrawBack(canvas, time, r);
    YPoint from;
    YPoint to;
    indicatorEnds(from, to);
    Draw_DrawLine(canvas, time, from, to);
}

void YDrawDial::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawLine_DrawInfo line;
    GetDisableLineDrawInfo(line);
    // Written to the disabled line settings, leaving the enabled colour untouched.
    line.color = indicatorColor(disabledLight_, disabledShade_);
    SetDisableLineDrawInfo(line);
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    DisableDraw_DrawBack(canvas, time, r);
    YPoint from;
    YPoint to;
    indicatorEnds(from, to);
    DisableDraw_DrawLine(canvas, time, from, to);
}
