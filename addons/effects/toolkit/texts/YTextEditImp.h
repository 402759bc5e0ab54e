#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YPoint.h"

class YCanvas;
class YEvent;
class YTextEdit;

// The platform's editing box of one text field: it takes the starting text, does the typing
// and hands back the final text. The base edits nothing.
class YTextEditImp {
public:
    virtual ~YTextEditImp() = default;
    virtual void SetTextEdit(YTextEdit* field) { field_ = field; }
    virtual void SetText(const char* text) = 0;
    // At most length characters and a terminator at buffer[length].
    virtual void GetText(char* buffer, std::int64_t length) = 0;
    // Whether editing started.
    virtual bool TakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons,
                           std::int64_t modifiers, std::uint64_t time) = 0;
    virtual bool LooseFocus(bool commit) = 0;
    virtual bool IsEdit() const { return false; }
    virtual void Draw(YCanvas*, std::int64_t) {}
    virtual void DisableDraw(YCanvas*, std::int64_t) {}
    virtual bool MouseDown(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool MouseDragged(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool MouseUp(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool KeyDown(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) { return false; }
    virtual bool KeyRepeat(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool KeyUp(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) { return false; }
    virtual void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {}

protected:
    YTextEdit* textEdit() const { return field_; }

private:
    YTextEdit* field_ = nullptr;
};
