#pragma once

#include "console/vocabulary/DeviceAddresses.h"

// The parameters the library panels read and write, by number.
namespace LibraryAddresses {

using namespace DeviceAddresses;

// Per voice element e (0 to 72): kVoiceElementParam8 is block 63 + e, kVoiceElementParam16
// block 136 + e.
inline constexpr short kFirstVoiceElement16 = 136;
inline constexpr short kWaveSelect = 2; // kVoiceElementParam8
inline constexpr short kWaveNumber = 1; // kVoiceElementParam16
// kVoiceAuditionParam16/kPhraseNumber of a part: its audition phrase, 1 to 285.
inline constexpr short kVoiceAuditionParam16 = 210;
inline constexpr short kPhraseNumber = 1;

} // namespace LibraryAddresses
