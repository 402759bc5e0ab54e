#pragma once

#include <QColor>

// What the tests' value add-on reads and how it shows it: the voice program number of a part,
// painted as a colour that no other window of the editor draws.
namespace value_addon {

inline constexpr short kElement = 45; // a part's voice
inline constexpr short kParam = 3;    // its program number
inline constexpr short kChannel = 2;  // the third part

inline constexpr int kWidth = 160;
inline constexpr int kHeight = 96;

inline QColor colourOf(int value) {
    return QColor(value & 0xFF, 0xFF - (value & 0xFF), 0x5A);
}

} // namespace value_addon
