/*
 * Fills a text record and draws a given text with the canvas's own text drawing, using the stored
 * colour, font and flags.
 */
#include "addons/effects/toolkit/drawobjects/YDrawText.h"

#include "addons/effects/toolkit/drawing/YCanvas.h"

void YDrawText::SetTextInfo(const YColor& color, std::int64_t flags, std::int64_t font1,
                            std::int64_t font2, HPX_DrawText_DrawInfo& info) {
    info = {kDrawKind_On, color, flags, font1, font2};
}

void YDrawText::Draw_DrawText(YCanvas* canvas, std::uint64_t, const YRect& rect, const char* text,
                              const HPX_DrawText_DrawInfo& info) {
    if (canvas == nullptr || text == nullptr || info.kind != kDrawKind_On) {
        return;
    }
    // Colour and font are canvas state, so they must be set before DrawText; they stay set
    // afterwards.
    canvas->SetColor(info.color);
    canvas->SetFont(info.font1, info.font2);
    canvas->DrawText(text, rect, info.textFlags);
}
