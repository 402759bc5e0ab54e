/*
 * Draws level meters and switches a stack of readouts to match the control in use. An animated
 * meter picks a strip frame from its value each time it is drawn. YMultiTextView hides every pane
 * added to it, then on each idle call compares the tag of the dragged or hovered pane with the tag
 * shown last and reveals the panes that match. Its state between idle calls is the shown tag, the
 * last mode and the start of the hold time.
 */
#include "addons/effects/toolkit/meters/YVuMeter.h"

#include "addons/effects/toolkit/drawobjects/HPX_BackAndStrip.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"

namespace {

constexpr std::int64_t kModeNone = 0;
constexpr std::int64_t kModeDragged = 1;
constexpr std::int64_t kModeHovered = 2;

} // namespace

YVuMeter::YVuMeter(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YControl(editor, rect, tag) {
    // A meter only displays, so it does not take part in mouse handling.
    SetMouseEnabled(false);
}

YAnimVuMeter* YAnimVuMeter::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                   YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                                   const YPoint& offset) {
    auto* meter = new YAnimVuMeter(editor, rect, tag);
    meter->SetAnimBitmap(strip, frames, frameHeight, offset);
    return meter;
}

void YAnimVuMeter::Draw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, false, [this](const HPX_DrawAnim_DrawInfo& s) {
        // The frame is worked out during the draw because it depends on the strip's own draw info
        // as well as the value.
        return HPX_StripFrameOf(GetValue(), s);
    });
}

void YAnimVuMeter::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, true, [this](const HPX_DrawAnim_DrawInfo& s) {
        return HPX_StripFrameOf(GetValue(), s);
    });
}

bool YMultiTextView::AddSubPane(YPane* pane) {
    if (pane != nullptr) {
        // Readouts start hidden, since Idle shows one only when its tag becomes the wanted one,
        // and they stay out of mouse handling.
        pane->SetMouseEnabled(false);
        pane->Hide();
    }
    return YView::AddSubPane(pane);
}

void YMultiTextView::Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t time) {
    YGuiEditor* editor = GetGuiEditor();
    if (editor == nullptr) {
        return;
    }
    std::int64_t wanted = kNoTag;
    std::int64_t mode = kModeNone;
    // A drag wins over both hovering and a running hold, so grabbing another control switches the
    // readout at once.
    if (const YPane* dragged = editor->GetPaneByMouseDragged()) {
        wanted = dragged->GetTag();
        mode = kModeDragged;
    } else {
        const YPane* hovered = editor->GetPaneByMouseOver();
        // During the hold the shown tag is kept whatever the mouse is over; the last held moment
        // is holdStart_ + kHoldTime itself.
        if (time <= holdStart_ + kHoldTime) {
            wanted = shownTag_;
        } else {
            wanted = hovered != nullptr ? hovered->GetTag() : kNoTag;
        }
        // The mode follows the mouse even during the hold. It must leave kModeDragged here, or the
        // release would be detected again on each call and the hold would never end.
        mode = hovered != nullptr ? kModeHovered : kModeNone;
    }
    bool showing = false;
    // A dragged control may have no readout, and its tag is stored all the same, so a match among
    // the sub panes decides whether there is anything to hold.
    for (std::int64_t i = 0; i < GetNumSubPanes(); ++i) {
        showing = showing || GetSubPane(i)->GetTag() == shownTag_;
    }
    if (showing && lastMode_ == kModeDragged && mode != kModeDragged) {
        // A drag just ended: the released control's readout stays up for the hold time.
        holdStart_ = time;
        wanted = shownTag_;
    }
    // Work is done only on a change, so idle calls with a steady mouse cause no redraw.
    if (wanted != shownTag_) {
        for (std::int64_t i = 0; i < GetNumSubPanes(); ++i) {
            YPane* p = GetSubPane(i);
            // Every pane with the wanted tag is shown, and kNoTag hides them all, even panes that
            // carry that tag themselves.
            if (wanted != kNoTag && p->GetTag() == wanted) {
                p->Show();
            } else {
                p->Hide();
            }
        }
        WantUpdate(true);
    }
    shownTag_ = wanted;
    lastMode_ = mode;
}
