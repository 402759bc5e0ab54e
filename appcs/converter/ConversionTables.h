#pragma once

#include <cstdint>

// The older series' numbering of categories, controllers, knob functions, preset waves and
// preset arpeggios, as the current series numbers them.
namespace ContSrv_vst_rack_qx::ConversionTables {

// Entries of the preset wave and preset arpeggio tables (older numbers 0 to size - 1).
inline constexpr unsigned int waveConvertTableSize = 1936;
inline constexpr unsigned int arpeggioConvertTableSize = 1787;

// The voice category of an older (main, sub) pair: new main in the low byte, new sub in the high
// byte; 16 (main 16, sub 0) for a pair the table does not hold.
std::uint16_t voiceCategory(unsigned int main, unsigned int sub);
// The multi category of an older performance category, packed the same way; entry 0 for a
// category above 16.
std::uint16_t performanceCategory(unsigned int category);
// The controller destination of an older one (its low seven bits).
std::uint8_t controllerNumber(unsigned int older);
// The knob function of an older one.
std::uint8_t knobFunction(unsigned int older);
// The current preset wave of an older one below waveConvertTableSize.
std::uint16_t waveConvertTable(unsigned int older);
// The current arpeggio type of an older preset arpeggio below arpeggioConvertTableSize.
std::uint16_t arpeggioConvertTable(unsigned int older);

} // namespace ContSrv_vst_rack_qx::ConversionTables
