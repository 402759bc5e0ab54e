/*
 * Gives a pane its default behaviour between the editor and the overridable hooks. Calls arrive in
 * editor coordinates, pass the state checks that apply to them, and reach the hook through
 * CallAtPane. Shown, canvas-enabled, mouse-enabled and update state are combined with the super
 * view's answer, so a change on a view takes effect on the panes below without being copied into
 * them. Drawing runs from DoUpdate through DoDraw, which sets the clip and clears the update flag,
 * to DrawContent.
 */
#include "addons/effects/toolkit/panes/YPane.h"

#include <algorithm>

#include "addons/effects/toolkit/drawing/YCanvasStateSt.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/panes/PaneLocalCall.h"
#include "addons/effects/toolkit/panes/YView.h"

namespace {

// Stands for "not set" in the enable rectangles and "nothing to update" in DoUpdateRect. An empty
// rectangle elsewhere, such as one with all four edges at 5, does not count as zero.
bool isZero(const YRect& r) {
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

} // namespace

// The super view keeps a plain pointer to the pane, so the pane must be taken off its list before
// the memory goes. A view that dies first has already set superView_ to null in its own
// destructor.
YPane::~YPane() {
    if (superView_ != nullptr) {
        superView_->RemoveSubPane(this);
    }
    editor_ = nullptr;
}

// Setting the same rectangle again leaves the update flag alone, so a repeated layout costs no
// redraw.
void YPane::SetSize(const YRect& rect) {
    if (rect == rect_) {
        return;
    }
    rect_ = rect;
    WantUpdate(true);
}

// Moves by the difference, which keeps width and height: with left at 10 and point.x at 25, both
// left and right shift by 15.
void YPane::SetOffset(const YPoint& point) {
    SetSize(rect_.offsetBy(point.x - rect_.left, point.y - rect_.top));
}

// Sums the offsets of the views above and leaves out the pane's own rectangle. A pane in a view at
// (5, 5), itself inside a top view at (10, 20), gets (15, 25); a pane without a super view gets
// (0, 0).
void YPane::GetEditorOffset(YPoint& point) const {
    point = {0, 0};
    if (superView_ == nullptr) {
        return;
    }
    YPoint above;
    YPoint offset;
    superView_->GetEditorOffset(above);
    superView_->GetSubPaneOffset(offset);
    point = {above.x + offset.x, above.y + offset.y};
}

// Replaces the bit rather than only adding it, so a stale one from the caller is dropped: buttons
// 1 becomes 9 during a double click, and 9 becomes 1 otherwise.
std::int64_t YPane::withDoubleClick(std::int64_t buttons) const {
    return doubleClick_ ? buttons | kButtonDoubleClick : buttons & ~kButtonDoubleClick;
}

void YPane::DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    if (!IsShow()) {
        return;
    }
    // A flagged pane redraws whatever rect is; the rectangle is tested only when no flag is set
    // here or above.
    if (GetUpdateFlag() || DoUpdateRect(canvas, time, rect)) {
        DoDraw(canvas, time);
    }
}

void YPane::DoDraw(YCanvas* canvas, std::uint64_t time) {
    if (IsShow() && canvas != nullptr) {
        YCanvasStateSt state(canvas);
        YRect clip;
        // The clip is in the super view's coordinates because the view has already moved the
        // canvas origin to its own top-left.
        GetCanvasEnableRect_SuperViewOrigin(clip);
        canvas->SetClipRect(clip);
        DrawContent(canvas, time);
    }
    // Cleared even when nothing was drawn, for a hidden pane or a null canvas; Show sets the flag
    // again.
    WantUpdate(false);
}

void YPane::DrawContent(YCanvas* canvas, std::uint64_t time) {
    if (GetCanvasEnabled()) {
        Draw(canvas, time);
    } else {
        DisableDraw(canvas, time);
    }
}

bool YPane::DoMouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time) {
    if (!isLive()) {
        return false;
    }
    // Without an event the interval is 0, so only a press with the same time stamp as the last
    // counts as double.
    const std::uint64_t doubleClickTime = event != nullptr ? event->GetDoubleClickTime() : 0;
    // With the last press at 1000 and an interval of 500, a press at 1400 is double and one at
    // 1600 is not. The result is kept so that the drags and the release of this press carry the
    // same bit.
    doubleClick_ = lastPressTime_ + doubleClickTime >= time;
    lastPressTime_ = time;
    const std::int64_t pressed = withDoubleClick(buttons);
    // A pane that accepts the focus uses up the press: MouseDown is not called for it.
    if (DoTakeFocus(event, where, pressed, modifiers, time)) {
        return true;
    }
    return CallAtPane(*this, event, where, [&](const YPoint& local) {
        return MouseDown(event, local, pressed, modifiers, time);
    });
}

bool YPane::DoMouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                           std::int64_t modifiers, std::uint64_t time) {
    // A pane hidden or mouse-disabled during a drag gets MouseUp instead, so the hook can end its
    // gesture.
    if (!isLive()) {
        return DoMouseUp(event, where, buttons, modifiers, time);
    }
    return CallAtPane(*this, event, where, [&](const YPoint& local) {
        return MouseDragged(event, local, withDoubleClick(buttons), modifiers, time);
    });
}

// Has no isLive check, unlike the press: a release must still arrive after the pane was hidden or
// disabled, and DoMouseDragged relies on that.
bool YPane::DoMouseUp(YEvent* event, const YPoint& where, std::int64_t buttons,
                      std::int64_t modifiers, std::uint64_t time) {
    return CallAtPane(*this, event, where, [&](const YPoint& local) {
        return MouseUp(event, local, withDoubleClick(buttons), modifiers, time);
    });
}

bool YPane::DoMouseWheel(YEvent* event, const YPoint& where, std::int64_t notches,
                         std::uint64_t time) {
    return CallAtPane(*this, event, where,
                      [&](const YPoint& local) { return MouseWheel(event, local, notches, time); });
}

bool YPane::DoKeyDown(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                      std::uint64_t time) {
    // Keys have no position, so an empty point is passed and the local one is ignored.
    return CallAtPane(*this, event, {}, [&](const YPoint&) {
        return KeyDown(event, character, modifiers, keyCode, time);
    });
}

bool YPane::DoKeyRepeat(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                        std::uint64_t time) {
    return CallAtPane(*this, event, {}, [&](const YPoint&) {
        return KeyRepeat(event, character, modifiers, keyCode, time);
    });
}

bool YPane::DoKeyUp(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                    std::uint64_t time) {
    return CallAtPane(*this, event, {}, [&](const YPoint&) {
        return KeyUp(event, character, modifiers, keyCode, time);
    });
}

bool YPane::DoTakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time) {
    if (!isLive()) {
        return false;
    }
    const bool taken = CallAtPane(*this, event, where, [&](const YPoint& local) {
        return TakeFocus(event, local, buttons, modifiers, time);
    });
    // The editor learns of the new focus pane only after the hook has accepted; a refusal leaves
    // its focus pane as it was.
    if (taken && editor_ != nullptr) {
        editor_->SetFocusPane(this);
    }
    return taken;
}

// The editor's focus pane is cleared whatever the hook answers; the result is only passed back to
// the caller.
bool YPane::DoLooseFocus(bool flag) {
    const bool result = LooseFocus(flag);
    if (editor_ != nullptr) {
        editor_->SetFocusPane(nullptr);
    }
    return result;
}

void YPane::DoBeginMouseOver(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time) {
    if (isLive()) {
        CallAtPane(*this, event, where, [&](const YPoint& local) {
            BeginMouseOver(event, local, buttons, modifiers, time);
        });
    }
}

void YPane::DoEndMouseOver(YEvent* event, const YPoint& where, std::int64_t buttons,
                           std::int64_t modifiers, std::uint64_t time) {
    if (isLive()) {
        CallAtPane(*this, event, where, [&](const YPoint& local) {
            EndMouseOver(event, local, buttons, modifiers, time);
        });
    }
}

void YPane::DoIdleStuff() {
    if (editor_ != nullptr) {
        editor_->DoIdleStuff();
    }
}

void YPane::DoIdle(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) {
    CallAtPane(*this, event, where,
               [&](const YPoint& local) { Idle(event, local, buttons, modifiers, time); });
}

bool YPane::DoUpdateRect(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    // An all-zero rect never asks for a redraw, so an update with it repaints flagged panes only.
    if (!IsShow() || isZero(rect) || canvas == nullptr) {
        return false;
    }
    YCanvasStateSt state(canvas);
    // Converts a copy, since the caller hands the same rect on to the other panes.
    YRect local = rect;
    canvas->ConvertGlobalToLocalRect(local);
    return UpdateRect(canvas, time, local);
}

YPane* YPane::DoHitTest(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time) {
    if (!isLive()) {
        return nullptr;
    }
    const bool hit = CallAtPane(*this, event, where, [&](const YPoint& local) {
        return HitTest(event, local, buttons, modifiers, time);
    });
    return hit ? this : nullptr;
}

void YPane::Show() {
    if (!shown_) {
        shown_ = true;
        WantUpdate(true);
    }
}

// Drops a pending redraw too, as a hidden pane has nothing to paint.
void YPane::Hide() {
    if (shown_) {
        shown_ = false;
        WantUpdate(false);
    }
}

void YPane::ShowByTag(std::int64_t tag) {
    if (matchesTag(tag)) {
        Show();
    }
}

void YPane::HideByTag(std::int64_t tag) {
    if (matchesTag(tag)) {
        Hide();
    }
}

bool YPane::IsShow() const {
    return shown_ && (superView_ == nullptr || superView_->IsShow());
}

void YPane::WantUpdateByTag(std::int64_t tag, bool flag) {
    if (matchesTag(tag)) {
        WantUpdate(flag);
    }
}

// A flagged view makes every pane below it report the flag as well, because the view's redraw
// paints over them.
bool YPane::GetUpdateFlag() const {
    return update_ || (superView_ != nullptr && superView_->GetUpdateFlag());
}

void YPane::SetCanvasEnabled(bool flag) {
    if (flag != canvasEnabled_) {
        canvasEnabled_ = flag;
        // Draw and DisableDraw may look different, so a switch needs a repaint.
        WantUpdate(true);
    }
}

void YPane::SetCanvasEnabledByTag(std::int64_t tag, bool flag) {
    if (matchesTag(tag)) {
        SetCanvasEnabled(flag);
    }
}

bool YPane::GetCanvasEnabled() const {
    return canvasEnabled_ && (superView_ == nullptr || superView_->GetCanvasEnabled());
}

// For a pane whose top-left is (10, 20), an enable rectangle from (0, 0) to (50, 40) comes out as
// (10, 20) to (60, 60).
void YPane::GetCanvasEnableRect_SuperViewOrigin(YRect& rect) const {
    rect = isZero(canvasEnableRect_) ? rect_ : canvasEnableRect_.offsetBy(rect_.left, rect_.top);
}

void YPane::SetMouseEnabledByTag(std::int64_t tag, bool flag) {
    if (matchesTag(tag)) {
        SetMouseEnabled(flag);
    }
}

bool YPane::GetMouseEnabled() const {
    return mouseEnabled_ && (superView_ == nullptr || superView_->GetMouseEnabled());
}

void YPane::GetMouseEnableRect_SuperViewOrigin(YRect& rect) const {
    rect = isZero(mouseEnableRect_) ? rect_ : mouseEnableRect_.offsetBy(rect_.left, rect_.top);
}

// Any overlap of the pane's drawn area with the update rectangle asks for a redraw.
bool YPane::UpdateRect(YCanvas*, std::uint64_t, const YRect& rect) {
    YRect area;
    GetCanvasEnableRect_SuperViewOrigin(area);
    // The comparison is strict, so rectangles that only touch do not overlap: with an area ending
    // at 20 and an update starting at 20, 20 < 20 fails.
    return std::max(area.left, rect.left) < std::min(area.right, rect.right) &&
           std::max(area.top, rect.top) < std::min(area.bottom, rect.bottom);
}

bool YPane::HitTest(YEvent*, const YPoint& where, std::int64_t, std::int64_t, std::uint64_t) {
    YRect sensitive;
    GetMouseEnableRect_SuperViewOrigin(sensitive);
    return sensitive.contains(where);
}
