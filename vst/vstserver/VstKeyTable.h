#pragma once

#include <Qt>

#include <array>

// The host's virtual key codes 1 to 71 as Qt keys, with the character a key gives of its own
// (0 for none). The standalone host's window reads the same table the other way round; it
// includes this header only, so the table is whole here.
namespace VstKeyTable {

struct Entry {
    int key;
    char character;
};

inline constexpr int kFirst = 1;
inline constexpr int kLast = 71;
// Virtual keys from 128 on stand for ASCII characters: code - 80 (128 is '0').
inline constexpr int kFirstCharacterCode = 128;
inline constexpr int kCharacterOffset = 80;
inline constexpr int kSpace = 7;

inline constexpr Entry kUnknown{Qt::Key_unknown, 0};

// Row n - kFirst is virtual key n.
inline constexpr std::array<Entry, kLast> kEntries{{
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

// The host's modifier bits and the Qt modifier each stands for.
struct ModifierBit {
    int bit;
    Qt::KeyboardModifier modifier;
};
inline constexpr std::array<ModifierBit, 4> kModifierBits{{{1, Qt::ShiftModifier},
                                                           {2, Qt::AltModifier},
                                                           {4, Qt::ControlModifier},
                                                           {8, Qt::MetaModifier}}};

// The entry of a code from kFirst to kLast; Qt::Key_unknown and 0 for any other.
Entry entry(int virtualKey);
// The Qt modifiers of the host's modifier bits (1 Shift, 2 Alt, 4 Command, 8 Control).
Qt::KeyboardModifiers modifiers(int hostModifiers);

} // namespace VstKeyTable
