/*
 * Keeps colour, font values and text flags for a normal and a disabled look, and draws a text with
 * either. The text and its rectangle are passed to each draw call and not kept. The caller decides
 * which look applies by choosing the method; no enabled state is held here.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/drawobjects/HPX_DrawInfo.h"
#include "addons/effects/toolkit/drawobjects/YDrawObjectOperations.h"

class YCanvas;

// A text in the canvas's own font.
class YDrawText {
    HPX_DRAW_OBJECT_RECORDS(Text, HPX_DrawText_DrawInfo)

public:
    virtual ~YDrawText() = default;

    // Also switches the text on, undoing an earlier DrawTextOff for this look.
    virtual void SetTextInfo(const YColor& color, std::int64_t flags, std::int64_t font1,
                             std::int64_t font2) {
        SetTextInfo(color, flags, font1, font2, infoText_);
    }
    virtual void SetDisableTextInfo(const YColor& color, std::int64_t flags, std::int64_t font1,
                                    std::int64_t font2) {
        SetTextInfo(color, flags, font1, font2, disableInfoText_);
    }
    static void SetTextInfo(const YColor& color, std::int64_t flags, std::int64_t font1,
                            std::int64_t font2, HPX_DrawText_DrawInfo& info);
    // These switches touch only the record's kind, so colour, font and flags need not be set again
    // after hiding.
    HPX_DRAW_OBJECT_ON_OFF(Text)

    virtual void Draw_DrawText(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                               const char* text) {
        Draw_DrawText(canvas, time, rect, text, infoText_);
    }
    virtual void DisableDraw_DrawText(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                                      const char* text) {
        Draw_DrawText(canvas, time, rect, text, disableInfoText_);
    }
    static void Draw_DrawText(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                              const char* text, const HPX_DrawText_DrawInfo& info);
};
