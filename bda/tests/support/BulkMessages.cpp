/*
 * Builds bulk dumps and requests byte by byte and takes dumps apart again, so that tests have
 * messages to send and to compare with. bulkDump fills in everything else first and then has
 * checksumOf work out the last missing byte.
 */
#include "bda/tests/support/BulkMessages.h"

namespace bda_test {

std::uint8_t checksumOf(const Bytes& message) {
    unsigned int sum = 0;
    // Starts after the five leading bytes and stops before the checksum and the end byte. Written
    // as i + 2, the bound cannot wrap on a short message.
    for (std::size_t i = 5; i + 2 < message.size(); ++i) {
        sum += message[i];
    }
    // A sum of 0x1D gives 0x63, and both together end in seven zero bits.
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

Bytes bulkDump(std::uint8_t device, std::uint8_t high, std::uint8_t mid, std::uint8_t low,
               const Bytes& data) {
    const auto count = static_cast<unsigned int>(data.size());
    Bytes message{0xF0,
                  0x43,
                  device,
                  0x7F,
                  0x03,
                  static_cast<std::uint8_t>(count >> 7),
                  static_cast<std::uint8_t>(count & 0x7F),
                  high,
                  mid,
                  low};
    message.insert(message.end(), data.begin(), data.end());
    message.push_back(0); // the checksum's place
    message.push_back(0xF7);
    message[message.size() - 2] = checksumOf(message);
    return message;
}

Bytes bulkRequest(std::uint8_t device, std::uint8_t high, std::uint8_t mid, std::uint8_t low) {
    return {0xF0, 0x43, static_cast<std::uint8_t>(0x20 | device), 0x7F, 0x03, high, mid, low, 0xF7};
}

// The message must have at least 12 bytes, ten before the data and two after it.
Bytes dataOf(const Bytes& message) {
    return Bytes(message.begin() + 10, message.end() - 2);
}

} // namespace bda_test
