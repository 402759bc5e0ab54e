#pragma once

#include <Qt>

// The host's virtual key codes 1 to 71 as Qt keys, with the character a key gives of its own
// (0 for none). The standalone host's window reads the same table.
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

// The entry of a code from kFirst to kLast; Qt::Key_unknown and 0 for any other.
Entry entry(int virtualKey);
// The Qt modifiers of the host's modifier bits (1 Shift, 2 Alt, 4 Command, 8 Control).
Qt::KeyboardModifiers modifiers(int hostModifiers);

} // namespace VstKeyTable
