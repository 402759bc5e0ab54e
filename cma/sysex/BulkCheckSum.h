#pragma once

#include <cstddef>

namespace CMA_vst_rack_qx {

// Checksum of a bulk dump F0 43 0n 7F 03 bh bl ah am al d... cs F7: the seven low bits of minus
// the sum of bh, bl, the address and the bl data bytes. Only the low count byte gives the data
// length, as the instrument's single-block dumps of this library never exceed 127 bytes.
// Answers 0xFF (never a valid checksum) when length does not cover the counted bytes, so
// nothing past the message is ever read.
unsigned char getBulkSumValue(const unsigned char* message, std::size_t length);

// True when the checksum byte of a bulk dump of length bytes is right; false when the message
// is too short to hold its counted data and checksum.
bool bulkCheckSum(const unsigned char* message, std::size_t length);

} // namespace CMA_vst_rack_qx
