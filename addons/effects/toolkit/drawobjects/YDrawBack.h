/*
 * Keeps two background records, one for the normal look and one for the disabled look; the caller
 * picks between them by the method it calls. The virtual setters and draw methods pass their own
 * record to a static overload of the same name, which works on whatever record it is handed.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/drawobjects/HPX_DrawInfo.h"
#include "addons/effects/toolkit/drawobjects/YDrawObjectOperations.h"

class YCanvas;

// A control's background: a bitmap area or a plain colour.
class YDrawBack {
    HPX_DRAW_OBJECT_RECORDS(Back, HPX_DrawBack_DrawInfo)

public:
    virtual ~YDrawBack() = default;

    virtual void SetBackBitmap(YBitmap* bitmap, const YPoint& offset) {
        SetBackBitmap(bitmap, offset, infoBack_);
    }
    virtual void SetDisableBackBitmap(YBitmap* bitmap, const YPoint& offset) {
        SetBackBitmap(bitmap, offset, disableInfoBack_);
    }
    virtual void SetBackColor(const YColor& color) { SetBackColor(color, infoBack_); }
    virtual void SetDisableBackColor(const YColor& color) { SetBackColor(color, disableInfoBack_); }
    static void SetBackBitmap(YBitmap* bitmap, const YPoint& offset, HPX_DrawBack_DrawInfo& info);
    static void SetBackColor(const YColor& color, HPX_DrawBack_DrawInfo& info);

    // These six switches change only the kind, so the rest of the record survives and the
    // background can be switched back without being set again.
    virtual void DrawBackOff() { infoBack_.kind = kDrawKind_Off; }
    virtual void DrawBackBitmap() { infoBack_.kind = kDrawKind_Bitmap; }
    virtual void DrawBackColor() { infoBack_.kind = kDrawKind_Color; }
    virtual void DisableDrawBackOff() { disableInfoBack_.kind = kDrawKind_Off; }
    virtual void DisableDrawBackBitmap() { disableInfoBack_.kind = kDrawKind_Bitmap; }
    virtual void DisableDrawBackColor() { disableInfoBack_.kind = kDrawKind_Color; }

    // The extra record argument selects the static overload. A derived class that redeclares this
    // name hides both overloads unless it adds a using-declaration.
    virtual void Draw_DrawBack(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
        Draw_DrawBack(canvas, time, rect, infoBack_);
    }
    virtual void DisableDraw_DrawBack(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
        Draw_DrawBack(canvas, time, rect, disableInfoBack_);
    }
    static void Draw_DrawBack(YCanvas* canvas, std::uint64_t time, const YRect& rect,
                              const HPX_DrawBack_DrawInfo& info);
};
