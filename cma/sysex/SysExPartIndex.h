#pragma once

#include <cstddef>

namespace CMA_vst_rack_qx {

// Sets part to the part a parameter change addresses: the middle address byte for the multi
// part, arpeggio part and audio-input blocks (high bytes 31, 34, 35, 37, 38, 39), 0 for the voice
// blocks (40 to 44, 46 to 4A), FF otherwise or when the message is not a parameter change or is
// shorter than its address. Always answers false: every parameter change of this library travels
// as a common message.
bool checkSysExPartIndx(const unsigned char* message, std::size_t length, unsigned char& part);

} // namespace CMA_vst_rack_qx
