/*
 * Describes a line's colour, pen width and pen style, once for the normal and once for the
 * disabled look. The end points are not stored but passed to each draw call, so one description
 * can serve several lines.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/drawobjects/HPX_DrawInfo.h"
#include "addons/effects/toolkit/drawobjects/YDrawObjectOperations.h"

class YCanvas;

// A straight line in one colour and pen.
class YDrawLine {
    HPX_DRAW_OBJECT_RECORDS(Line, HPX_DrawLine_DrawInfo)

public:
    virtual ~YDrawLine() = default;

    // All three values are replaced together and the line is switched on. To change only one of
    // them, read the record with GetLineInfo's counterpart from the records macro, edit it and
    // store it back.
    virtual void SetLineInfo(const YColor& color, std::int64_t width, std::int64_t style) {
        SetLineInfo(color, width, style, infoLine_);
    }
    virtual void SetDisableLineInfo(const YColor& color, std::int64_t width, std::int64_t style) {
        SetLineInfo(color, width, style, disableInfoLine_);
    }
    static void SetLineInfo(const YColor& color, std::int64_t width, std::int64_t style,
                            HPX_DrawLine_DrawInfo& info);
    HPX_DRAW_OBJECT_ON_OFF(Line)

    virtual void Draw_DrawLine(YCanvas* canvas, std::uint64_t time, const YPoint& from,
                               const YPoint& to) {
        Draw_DrawLine(canvas, time, from, to, infoLine_);
    }
    virtual void DisableDraw_DrawLine(YCanvas* canvas, std::uint64_t time, const YPoint& from,
                                      const YPoint& to) {
        Draw_DrawLine(canvas, time, from, to, disableInfoLine_);
    }
    static void Draw_DrawLine(YCanvas* canvas, std::uint64_t time, const YPoint& from,
                              const YPoint& to, const HPX_DrawLine_DrawInfo& info);
};
