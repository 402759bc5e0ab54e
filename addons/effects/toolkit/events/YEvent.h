#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/events/YEventImp.h"

// One input event as the toolkit sees it: the platform's answers, seen from a movable origin so
// that every pane reads the event in its own coordinates. The implementation is not owned.
class YEvent {
public:
    explicit YEvent(YEventImp* imp) : imp_(imp) {}
    YEvent(const YEvent&) = delete;
    YEvent& operator=(const YEvent&) = delete;
    virtual ~YEvent() { imp_ = nullptr; }

    virtual YEventImp* GetEventImp() const { return imp_; }
    virtual void SetOrigin(const YPoint& origin) { origin_ = origin; }
    virtual void GetOrigin(YPoint& origin) const { origin = origin_; }
    virtual void ConvertGlobalToLocalPoint(YPoint& p) const;
    virtual void ConvertLocalToGlobalPoint(YPoint& p) const;
    virtual void ConvertGlobalToLocalRect(YRect& r) const;
    virtual void ConvertLocalToGlobalRect(YRect& r) const;
    virtual void GetMouseLocation(YPoint& p) const;
    virtual std::int64_t GetMouseButtons() const { return imp_->GetMouseButtons(); }
    virtual std::int64_t GetModifiers() const { return imp_->GetModifiers(); }
    virtual std::uint64_t GetTime() const { return imp_->GetTime(); }
    // 0 asks the platform each time.
    virtual void SetDoubleClickTime(std::uint64_t time) { doubleClickTime_ = time; }
    virtual std::uint64_t GetDoubleClickTime() const;
    virtual void InitCursor() { imp_->InitCursor(); }
    // Cursor 0 is the standard cursor.
    virtual void SetCursor(std::int64_t id);
    virtual void ShowCursor() { imp_->ShowCursor(); }
    virtual void HideCursor() { imp_->HideCursor(); }
    virtual void SetCursorPos(const YPoint& p);
    virtual void GetCursorPos(YPoint& p) const;

private:
    YEventImp* imp_;
    YPoint origin_;
    std::uint64_t doubleClickTime_ = 0;
};
