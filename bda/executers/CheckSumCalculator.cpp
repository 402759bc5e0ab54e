/*
 * Computes and verifies the seven-bit checksum of a bulk dump, taking the summed range from the
 * message's own byte count.
 */
#include "bda/executers/CheckSumCalculator.h"

#include "bda/common/Diagnostics.h"

#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

namespace {
// The count, the address and the data: from the count's first byte on.
constexpr std::uint32_t summedFrom = 5;
constexpr std::uint32_t dataFrom = 10;
} // namespace

std::uint8_t CheckSumCalculator::getBulkSumValue(const std::uint8_t* message) {
    const std::uint32_t end = dataFrom + byteCount(message);
    unsigned int sum = 0;
    for (std::uint32_t i = summedFrom; i < end; ++i) {
        sum += message[i];
    }
    // Bytes 00 00 0E 25 03 sum to 54, giving 74, and 54 + 74 = 128. A sum already divisible by 128
    // gives 0.
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

bool CheckSumCalculator::isCorrectCheckSum(const std::uint8_t* message, std::uint32_t length) {
    const std::uint32_t count = byteCount(message);
    // Guards the read of the checksum byte below. With a count of 0, 11 bytes are enough; the
    // closing F7 is not required.
    if (length < count + dataFrom + 1) {
        dumpPosition("BulkExecuter", __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Message is too short!!!\n");
        return false;
    }
    return message[dataFrom + count] == getBulkSumValue(message);
}

} // namespace BDA_vst_rack_qx
