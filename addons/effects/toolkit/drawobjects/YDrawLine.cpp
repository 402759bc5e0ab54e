/*
 * Fills a line record and draws the line from one point to the other with the stored colour and
 * pen.
 */
#include "addons/effects/toolkit/drawobjects/YDrawLine.h"

#include "addons/effects/toolkit/drawing/YCanvas.h"

void YDrawLine::SetLineInfo(const YColor& color, std::int64_t width, std::int64_t style,
                            HPX_DrawLine_DrawInfo& info) {
    info = {kDrawKind_On, color, width, style};
}

void YDrawLine::Draw_DrawLine(YCanvas* canvas, std::uint64_t, const YPoint& from, const YPoint& to,
                              const HPX_DrawLine_DrawInfo& info) {
    if (canvas == nullptr || info.kind != kDrawKind_On) {
        return;
    }
    // Colour and pen go to the canvas before the stroke, and they are not restored afterwards.
    canvas->SetColor(info.color);
    canvas->SetPenWidth(info.penWidth);
    canvas->SetPenStyle(info.penStyle);
    canvas->MoveTo(from);
    canvas->LineTo(to);
}
