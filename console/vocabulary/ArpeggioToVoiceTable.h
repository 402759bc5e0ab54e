#pragma once

// The voice that suits each arpeggio type (1 to 6633): bank select MSB and LSB and the voice
// number 1 to 128.
namespace ArpeggioToVoiceTable {

inline constexpr int kFirstType = 1;
inline constexpr int kLastType = 6633;

struct Row {
    int bankSelectMsb;
    int bankSelectLsb;
    int voiceNumber;
};

// The row of type; false for a type outside 1 to 6633.
bool row(int type, Row& out);

} // namespace ArpeggioToVoiceTable
