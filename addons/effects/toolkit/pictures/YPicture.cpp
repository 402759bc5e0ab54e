/*
 * Draws pictures as controls that ignore the mouse: one shows a fixed bitmap, the other a strip
 * frame picked by the control's value. The Create functions build the object and then attach its
 * image, and the draw hooks hand over to the shared background and strip drawing.
 */
#include "addons/effects/toolkit/pictures/YPicture.h"

#include "addons/effects/toolkit/drawobjects/HPX_BackAndStrip.h"

YPicture::YPicture(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YControl(editor, rect, tag) {
    // With the mouse disabled isLive is false, so YPane::DoHitTest gives null and the view's
    // search goes on to the panes below.
    SetMouseEnabled(false);
}

// The caller gets a plain pointer. A view it is added to does not delete it, so its lifetime must
// be managed elsewhere.
YBitmapPicture* YBitmapPicture::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                       YBitmap* bitmap, const YPoint& offset) {
    auto* picture = new YBitmapPicture(editor, rect, tag);
    picture->SetBackBitmap(bitmap, offset);
    return picture;
}

void YBitmapPicture::Draw(YCanvas* canvas, std::uint64_t time) {
    YRect r;
    // Already in the super view's coordinates, the space the canvas origin is set to while a
    // sub-pane draws.
    GetCanvasEnableRect_SuperViewOrigin(r);
    Draw_DrawBack(canvas, time, r);
}

void YBitmapPicture::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    DisableDraw_DrawBack(canvas, time, r);
}

YAnimPicture* YAnimPicture::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                   YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                                   const YPoint& offset) {
    auto* picture = new YAnimPicture(editor, rect, tag);
    picture->SetAnimBitmap(strip, frames, frameHeight, offset);
    return picture;
}

void YAnimPicture::Draw(YCanvas* canvas, std::uint64_t time) {
    // The item is read at draw time through the callback, so a redraw shows the current value.
    HPX_DrawBackAndStrip(*this, canvas, time, false,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetItemizedValue(); });
}

void YAnimPicture::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, true,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetItemizedValue(); });
}
