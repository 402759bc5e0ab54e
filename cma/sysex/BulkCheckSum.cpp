/*
 * Computes a bulk dump's checksum over bytes 5 up to the end of the counted data, and compares it
 * with the byte that follows.
 */
#include "cma/sysex/BulkCheckSum.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr std::size_t kCountLowByte = 6;
constexpr std::size_t kSummedStart = 5; // bh, bl, ah, am, al, then the data
constexpr std::size_t kDataStart = 10;
constexpr unsigned char kNoSum = 0xFF;
} // namespace

unsigned char getBulkSumValue(const unsigned char* message, std::size_t length) {
    if (message == nullptr || length <= kCountLowByte) {
        return kNoSum;
    }
    const std::size_t end = kDataStart + message[kCountLowByte];
    if (length < end) {
        return kNoSum;
    }
    unsigned int sum = 0;
    for (std::size_t i = kSummedStart; i < end; ++i) {
        sum += message[i];
    }
    // Adding the result to the sum gives a multiple of 128: bytes 00 01 10 00 20 05 sum to 0x36,
    // so the checksum is 0x4A.
    return static_cast<unsigned char>((0u - sum) & 0x7F);
}

bool bulkCheckSum(const unsigned char* message, std::size_t length) {
    if (message == nullptr || length <= kCountLowByte) {
        return false;
    }
    const std::size_t at = kDataStart + message[kCountLowByte];
    // Stricter than the test in getBulkSumValue, which needs no checksum byte yet; here
    // message[at] is read.
    if (length <= at) {
        return false;
    }
    return getBulkSumValue(message, length) == message[at];
}

} // namespace CMA_vst_rack_qx
