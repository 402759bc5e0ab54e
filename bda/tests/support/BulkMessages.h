#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace bda_test {

using Bytes = std::vector<std::uint8_t>;

// The instrument's messages as a test writes them (device is the low nibble of the status).
Bytes bulkDump(std::uint8_t device, std::uint8_t high, std::uint8_t mid, std::uint8_t low,
               const Bytes& data);
Bytes bulkRequest(std::uint8_t device, std::uint8_t high, std::uint8_t mid, std::uint8_t low);
// The 7 low bits of the negated sum of the count, the address and the data of a bulk dump.
std::uint8_t checksumOf(const Bytes& message);
// The data bytes of a bulk dump message (between the address and the checksum).
Bytes dataOf(const Bytes& message);

} // namespace bda_test
