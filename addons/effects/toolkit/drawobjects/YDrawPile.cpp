/*
 * Draws a bar by splitting one rectangle between two bitmaps at the given length. Each bitmap is
 * read at the place matching its part of the rectangle, so the pictures stand still while the
 * boundary moves.
 */
#include "addons/effects/toolkit/drawobjects/YDrawPile.h"

#include "addons/effects/toolkit/drawing/YCanvas.h"

void YDrawPile::SetPileBitmap(YBitmap* first, const YPoint& firstOffset, YBitmap* second,
                              const YPoint& secondOffset, HPX_DrawPile_DrawInfo& info) {
    info = {kDrawKind_On, first, firstOffset, second, secondOffset};
}

void YDrawPile::Draw_DrawPile(YCanvas* canvas, std::uint64_t, const YRect& rect, std::int64_t flags,
                              std::int64_t length, const HPX_DrawPile_DrawInfo& info) {
    // Both bitmaps are required; if one is missing, neither part is drawn.
    if (canvas == nullptr || info.kind != kDrawKind_On || info.firstBitmap == nullptr ||
        info.secondBitmap == nullptr) {
        return;
    }
    const bool horizontal = (flags & kPile_Horizontal) != 0;
    const bool fromFarEnd = (flags & kPile_FromFarEnd) != 0;
    // The length is used as given; from 0 to the rectangle's extent along the bar, both parts stay
    // inside it.
    const std::int64_t l = length;
    const YPoint& o1 = info.firstOffset;
    const YPoint& o2 = info.secondOffset;
    YRect first = rect;
    YRect second = rect;
    YPoint from1 = o1;
    YPoint from2 = o2;
    // The part that does not begin at the rectangle's left or top edge needs its source offset
    // moved by the same distance. With a width of 100 and a length of 30, second covers 0 to 30
    // and first 30 to 100, read from o1.x + 30. From the far end, second covers 70 to 100, read
    // from o2.x + 70.
    if (horizontal && !fromFarEnd) {
        second.right = rect.left + l;
        first.left = rect.left + l;
        from1 = {o1.x + l, o1.y};
    } else if (horizontal) {
        first.right = rect.right - l;
        second.left = rect.right - l;
        from2 = {o2.x + rect.width() - l, o2.y};
    } else if (!fromFarEnd) {
        second.bottom = rect.top + l;
        first.top = rect.top + l;
        from1 = {o1.x, o1.y + l};
    } else {
        first.bottom = rect.bottom - l;
        second.top = rect.bottom - l;
        from2 = {o2.x, o2.y + rect.height() - l};
    }
    canvas->DrawBitmap(info.firstBitmap, first, from1);
    canvas->DrawBitmap(info.secondBitmap, second, from2);
}
