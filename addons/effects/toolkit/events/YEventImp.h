#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YPoint.h"

// The platform's side of one input event; points are in editor coordinates.
class YEventImp {
public:
    virtual ~YEventImp() = default;

    virtual void GetMouseLocation(YPoint& point) const = 0;
    // Bit 1 left, 2 middle, 4 right.
    virtual std::int64_t GetMouseButtons() const = 0;
    // Bit 1 Shift, 2 Command, 4 Option, 8 Control.
    virtual std::int64_t GetModifiers() const = 0;
    virtual std::uint64_t GetTime() const = 0;
    virtual std::uint64_t GetDoubleClickTime() const = 0;
    virtual void InitCursor() = 0;
    virtual void SetCursor(std::int64_t id) = 0;
    virtual void ShowCursor() = 0;
    virtual void HideCursor() = 0;
    virtual void SetCursorPos(const YPoint& point) = 0;
    virtual void GetCursorPos(YPoint& point) const = 0;
};
