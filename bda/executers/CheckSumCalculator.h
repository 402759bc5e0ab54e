#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The checksum of a bulk dump: the 7 low bits of the sum of the byte count, the address, every
// data byte and the checksum itself are 0.
class CheckSumCalculator {
public:
    virtual ~CheckSumCalculator() = default;

    // The checksum of a complete or partly built bulk dump, whose byte count (bytes 5 and 6) says
    // how many data bytes follow the address; the message must hold them.
    static std::uint8_t getBulkSumValue(const std::uint8_t* message);
    // True when the message (of at least 7 bytes) holds its data and a checksum byte that matches
    // them; a message too short for its byte count is refused ("Message is too short!!!").
    static bool isCorrectCheckSum(const std::uint8_t* message, std::uint32_t length);
    // The byte count of bytes 5 and 6.
    static std::uint32_t byteCount(const std::uint8_t* message) {
        return message[5] * 128u + message[6];
    }
};

} // namespace BDA_vst_rack_qx
