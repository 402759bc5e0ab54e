/*
 * Passes updates, drawing and hit tests from a view down to its sub-panes. A redraw of the view
 * paints its own content and then every sub-pane; otherwise each sub-pane decides for itself
 * whether to redraw. Both ways go through insideView, so nested views add up their offsets on the
 * canvas origin. The list and each pane's super view pointer must change together, which
 * AddSubPane and RemoveSubPane take care of.
 */
#include "addons/effects/toolkit/panes/YView.h"

#include <algorithm>

#include "addons/effects/toolkit/drawing/YCanvasStateSt.h"

namespace {

// Runs draw with the canvas origin moved by the view's top-left, given back afterwards.
template <typename Draw> void insideView(const YView& view, YCanvas* canvas, Draw draw) {
    // Without a canvas draw is not run at all, so the sub-panes keep their update flags.
    if (canvas == nullptr) {
        return;
    }
    YCanvasStateSt state(canvas);
    YPoint origin;
    YPoint offset;
    canvas->GetOrigin(origin);
    view.GetOffset(offset);
    canvas->SetOrigin({origin.x + offset.x, origin.y + offset.y});
    draw();
}

} // namespace

YView::YView(YGuiEditor* editor, const YRect& rect) : YPane(editor) {
    YPane::SetSize(rect);
}

// Clears the sub-panes' super view pointers, or a pane outliving the view would call RemoveSubPane
// on a dead object from its destructor.
YView::~YView() {
    RemoveAllSubPane();
}

void YView::DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    if (!IsShow()) {
        return;
    }
    if (GetUpdateFlag() || DoUpdateRect(canvas, time, rect)) {
        DoDraw(canvas, time);
    } else {
        UpdateAllSubPane(canvas, time, rect);
    }
}

void YView::DoDraw(YCanvas* canvas, std::uint64_t time) {
    if (IsShow()) {
        YPane::DoDraw(canvas, time);
        // Comes after the view's own content, which would otherwise cover the sub-panes.
        DrawAllSubPane(canvas, time);
    }
    WantUpdate(false);
}

YPane* YView::DoHitTest(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time) {
    // A point outside the view's mouse-enable rectangle never reaches the sub-panes, even one that
    // sticks out of the view.
    if (YPane::DoHitTest(event, where, buttons, modifiers, time) == nullptr) {
        return nullptr;
    }
    for (auto it = subPanes_.rbegin(); it != subPanes_.rend(); ++it) {
        // The point is passed on unchanged, in editor coordinates, since each pane converts it for
        // itself.
        if (YPane* hit = (*it)->DoHitTest(event, where, buttons, modifiers, time)) {
            return hit;
        }
    }
    return nullptr;
}

bool YView::AddSubPane(YPane* pane) {
    // A pane listed twice would be drawn twice, and one removal would leave a pointer behind.
    if (pane == nullptr || HasSubPane(pane)) {
        return false;
    }
    subPanes_.push_back(pane);
    pane->SetSuperView(this);
    return true;
}

bool YView::RemoveSubPane(YPane* pane) {
    const auto found = std::find(subPanes_.begin(), subPanes_.end(), pane);
    if (pane == nullptr || found == subPanes_.end()) {
        return false;
    }
    subPanes_.erase(found);
    pane->SetSuperView(nullptr);
    return true;
}

// Ends only because each RemoveSubPane call shrinks the list; an override must keep doing so.
void YView::RemoveAllSubPane() {
    while (!subPanes_.empty()) {
        RemoveSubPane(subPanes_.back());
    }
}

bool YView::HasSubPane(const YPane* pane) const {
    return pane != nullptr &&
           std::find(subPanes_.begin(), subPanes_.end(), pane) != subPanes_.end();
}

std::int64_t YView::GetNumSubPanes() const {
    return static_cast<std::int64_t>(subPanes_.size());
}

void YView::AutoResize() {
    YRect rect;
    GetSize(rect);
    for (const YPane* pane : subPanes_) {
        YRect sub;
        pane->GetSize(sub);
        // Sub-pane edges count from the view's top-left, so they compare directly with its width
        // and height. A view from 10 to 110 holding a pane with right edge 130 grows to 140.
        if (rect.width() < sub.right) {
            rect.right = rect.left + sub.right;
        }
        if (rect.height() < sub.bottom) {
            rect.bottom = rect.top + sub.bottom;
        }
    }
    SetSize(rect);
}

void YView::UpdateSubPane(YPane* pane, YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    insideView(*this, canvas, [&] { pane->DoUpdate(canvas, time, rect); });
}

void YView::UpdateAllSubPane(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    // Goes by index and reads the size anew each time, as a hook that adds or removes panes would
    // invalidate iterators.
    for (std::size_t i = 0; i < subPanes_.size(); ++i) {
        UpdateSubPane(subPanes_[i], canvas, time, rect);
    }
}

// Calls DoDraw, not DoUpdate: the view has just painted underneath, so the sub-pane must be drawn
// even when it is not flagged.
void YView::DrawSubPane(YPane* pane, YCanvas* canvas, std::uint64_t time) {
    insideView(*this, canvas, [&] { pane->DoDraw(canvas, time); });
}

void YView::DrawAllSubPane(YCanvas* canvas, std::uint64_t time) {
    for (std::size_t i = 0; i < subPanes_.size(); ++i) {
        DrawSubPane(subPanes_[i], canvas, time);
    }
}
