#include "vst/vstserver/VstKeyTable.h"

#include <array>

namespace VstKeyTable {

namespace {

constexpr Entry kUnknown{Qt::Key_unknown, 0};

constexpr std::array<Entry, kLast> kEntries{{
    {Qt::Key_Backspace, 0},
    {Qt::Key_Tab, 0},
    {Qt::Key_Clear, 0},
    {Qt::Key_Return, 0},
    {Qt::Key_Pause, 0},
    {Qt::Key_Escape, 0},
    {Qt::Key_Space, 0},
    kUnknown,
    {Qt::Key_End, 0},
    {Qt::Key_Home, 0},
    {Qt::Key_Left, 0},
    {Qt::Key_Up, 0},
    {Qt::Key_Right, 0},
    {Qt::Key_Down, 0},
    {Qt::Key_PageUp, 0},
    {Qt::Key_PageDown, 0},
    {Qt::Key_Select, 0},
    {Qt::Key_Printer, 0},
    {Qt::Key_Enter, 0},
    {Qt::Key_Print, 0},
    {Qt::Key_Insert, 0},
    {Qt::Key_Delete, 0},
    {Qt::Key_Help, 0},
    {Qt::Key_0, '0'},
    {Qt::Key_1, '1'},
    {Qt::Key_2, '2'},
    {Qt::Key_3, '3'},
    {Qt::Key_4, '4'},
    {Qt::Key_5, '5'},
    {Qt::Key_6, '6'},
    {Qt::Key_7, '7'},
    {Qt::Key_8, '8'},
    {Qt::Key_9, '9'},
    {Qt::Key_Asterisk, '*'},
    {Qt::Key_Plus, '+'},
    {Qt::Key_Comma, ','},
    {Qt::Key_Minus, '-'},
    {Qt::Key_Period, '.'},
    {Qt::Key_Slash, '/'},
    {Qt::Key_F1, 0},
    {Qt::Key_F2, 0},
    {Qt::Key_F3, 0},
    {Qt::Key_F4, 0},
    {Qt::Key_F5, 0},
    {Qt::Key_F6, 0},
    {Qt::Key_F7, 0},
    {Qt::Key_F8, 0},
    {Qt::Key_F9, 0},
    {Qt::Key_F10, 0},
    {Qt::Key_F11, 0},
    {Qt::Key_F12, 0},
    {Qt::Key_NumLock, 0},
    {Qt::Key_ScrollLock, 0},
    {Qt::Key_Shift, 0},
    {Qt::Key_Control, 0},
    {Qt::Key_Alt, 0},
    {Qt::Key_Equal, 0},
    kUnknown,
    kUnknown,
    kUnknown,
    kUnknown,
    kUnknown,
    kUnknown,
    kUnknown,
    {Qt::Key_F13, 0},
    {Qt::Key_F14, 0},
    {Qt::Key_F15, 0},
    {Qt::Key_F16, 0},
    {Qt::Key_F17, 0},
    {Qt::Key_F18, 0},
    {Qt::Key_F19, 0},
}};

} // namespace

Entry entry(int virtualKey) {
    if (virtualKey < kFirst || virtualKey > kLast)
        return kUnknown;
    return kEntries[static_cast<std::size_t>(virtualKey - kFirst)];
}

Qt::KeyboardModifiers modifiers(int hostModifiers) {
    Qt::KeyboardModifiers result;
    if (hostModifiers & 1)
        result |= Qt::ShiftModifier;
    if (hostModifiers & 2)
        result |= Qt::AltModifier;
    if (hostModifiers & 4)
        result |= Qt::ControlModifier;
    if (hostModifiers & 8)
        result |= Qt::MetaModifier;
    return result;
}

} // namespace VstKeyTable
