/*
 * Supplies mouse, button, modifier and time values from public fields that a test sets before it
 * sends an event through the toolkit. Cursor changes are appended to a list of text lines, while
 * reading the cursor position leaves no line.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "addons/effects/toolkit/events/YEventImp.h"

// An event of the platform whose answers the test sets, and which records the cursor calls
// that reach it.
class RecordingEventImp : public YEventImp {
public:
    YPoint mouse;
    std::int64_t buttons = 0;
    std::int64_t modifiers = 0;
    // Doesn't advance by itself: GetTime repeats this value until the test changes it.
    std::uint64_t time = 0;
    std::uint64_t doubleClickTime = 500;
    YPoint cursor;
    // Mutable because the const GetDoubleClickTime counts its calls here.
    mutable int doubleClickQueries = 0;
    std::vector<std::string> calls;

    void GetMouseLocation(YPoint& p) const override { p = mouse; }
    std::int64_t GetMouseButtons() const override { return buttons; }
    std::int64_t GetModifiers() const override { return modifiers; }
    std::uint64_t GetTime() const override { return time; }
    std::uint64_t GetDoubleClickTime() const override {
        ++doubleClickQueries;
        return doubleClickTime;
    }
    void InitCursor() override { calls.push_back("InitCursor"); }
    void SetCursor(std::int64_t id) override { calls.push_back("SetCursor " + std::to_string(id)); }
    void ShowCursor() override { calls.push_back("ShowCursor"); }
    void HideCursor() override { calls.push_back("HideCursor"); }
    // Moves only the cursor field; GetMouseLocation keeps answering the mouse field, which the
    // test sets separately.
    void SetCursorPos(const YPoint& p) override {
        cursor = p;
        calls.push_back("SetCursorPos " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void GetCursorPos(YPoint& p) const override { p = cursor; }
};
