#pragma once

namespace VoiceBank {
// The sixteen voice banks, in the order of the parameter model's bank-select table. A voice's
// content number is bank-select MSB * 65536 + LSB * 256 + voice number.
enum Bank {
    Preset1 = 0,
    Preset2,
    Preset3,
    Preset4,
    Preset5,
    Preset6,
    Preset7,
    Preset8,
    User1 = 8,
    User2,
    User3,
    GM = 11,
    GMDrum = 12,
    PresetDrum = 13,
    UserDrum = 14,
    MixingVoice = 15,
};
} // namespace VoiceBank
