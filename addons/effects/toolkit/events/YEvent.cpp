/*
 * Shifts points and rectangles between editor coordinates and those of the current origin, and
 * applies the same shift around the platform's mouse and cursor calls.
 */
#include "addons/effects/toolkit/events/YEvent.h"

void YEvent::ConvertGlobalToLocalPoint(YPoint& p) const {
    // With origin (10, 20), global (15, 50) becomes local (5, 30).
    p.x -= origin_.x;
    p.y -= origin_.y;
}

void YEvent::ConvertLocalToGlobalPoint(YPoint& p) const {
    p.x += origin_.x;
    p.y += origin_.y;
}

void YEvent::ConvertGlobalToLocalRect(YRect& r) const {
    r = r.offsetBy(-origin_.x, -origin_.y);
}

void YEvent::ConvertLocalToGlobalRect(YRect& r) const {
    r = r.offsetBy(origin_.x, origin_.y);
}

void YEvent::GetMouseLocation(YPoint& p) const {
    imp_->GetMouseLocation(p);
    // The platform fills p in editor coordinates, so the shift has to come after the call.
    ConvertGlobalToLocalPoint(p);
}

std::uint64_t YEvent::GetDoubleClickTime() const {
    return doubleClickTime_ != 0 ? doubleClickTime_ : imp_->GetDoubleClickTime();
}

void YEvent::SetCursor(std::int64_t id) {
    if (id == 0) {
        imp_->InitCursor();
    } else {
        imp_->SetCursor(id);
    }
}

void YEvent::SetCursorPos(const YPoint& p) {
    YPoint global = p;
    ConvertLocalToGlobalPoint(global);
    imp_->SetCursorPos(global);
}

void YEvent::GetCursorPos(YPoint& p) const {
    imp_->GetCursorPos(p);
    ConvertGlobalToLocalPoint(p);
}
