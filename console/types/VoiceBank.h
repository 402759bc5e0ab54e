#pragma once

namespace VoiceBank {
// The sixteen voice banks, in the order of the parameter model's bank-select table. A voice's
// content number is bank-select MSB * 65536 + LSB * 256 + voice number. The plug-in passes these
// values across the bridge as 32-bit integers.
enum Bank {
    kPR1 = 0,
    kPR2,
    kPR3,
    kPR4,
    kPR5,
    kPR6,
    kPR7,
    kPR8,
    kUS1 = 8,
    kUS2,
    kUS3,
    kGM = 11,
    kGD = 12,
    kPD = 13,
    kUD = 14,
    kMV = 15,
};

// How many slots of a bank a store may write into: the three user banks and the drum user bank,
// and for a part's store also the current multi's mixing voices; none of the others.
constexpr int storableSlots(Bank bank, bool mixingVoices) {
    switch (bank) {
    case kUS1:
    case kUS2:
    case kUS3:
        return 128;
    case kUD:
        return 32;
    case kMV:
        return mixingVoices ? 16 : 0;
    default:
        return 0;
    }
}

constexpr bool storableSlot(Bank bank, int number, bool mixingVoices) {
    return number >= 0 && number < storableSlots(bank, mixingVoices);
}
} // namespace VoiceBank
