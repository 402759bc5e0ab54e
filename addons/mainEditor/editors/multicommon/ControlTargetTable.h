#pragma once

#include <QString>

// The names of the control numbers a physical controller can be assigned to: "off", the MIDI
// control changes 1 to 95 (named where the MIDI standard names them, "---" otherwise) and five
// functions of the instrument, 101 texts in all.
namespace control_target {

inline constexpr int kCount = 101;

// The text of value index; "---" outside the table.
QString name(int index);
// The texts of count values from 0, joined by ";" for a value popup; nothing for count 0 or
// less.
QString labels(int count);

} // namespace control_target
