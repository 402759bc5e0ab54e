#include "contsrv/samples/AifSampleRate.h"

#include <bit>
#include <cstddef>

namespace ContSrv_vst_rack_qx {

namespace {
constexpr int kExponentBias = 16383;
constexpr int kMantissaBits = 63; // bits after the explicit integer bit
} // namespace

uint32_t AifSampleRate::decode(Bytes const& bytes) {
    if ((bytes[0] & 0x80) != 0) {
        return 0;
    }
    int const exponent = ((bytes[0] & 0x7F) << 8) | bytes[1];
    if (exponent == 0x7FFF) {
        return 0;
    }
    uint64_t mantissa = 0;
    for (int i = 2; i < 10; ++i) {
        mantissa = (mantissa << 8) | bytes[static_cast<std::size_t>(i)];
    }
    if (mantissa == 0) {
        return 0;
    }
    // value = mantissa * 2^(exponent - bias - 63)
    int const shift = exponent - kExponentBias - kMantissaBits;
    if (shift >= 0) {
        // The result must fit 32 bits: check its width before shifting.
        int const width = 64 - std::countl_zero(mantissa);
        if (width + shift > 32) {
            return 0;
        }
        return static_cast<uint32_t>(mantissa << shift);
    }
    if (-shift >= 64) {
        return 0;
    }
    uint64_t const value = mantissa >> -shift;
    return value > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(value);
}

AifSampleRate::Bytes AifSampleRate::encode(uint32_t rate) {
    Bytes bytes{};
    if (rate < 0x10000) {
        bytes[0] = 0x40;
        bytes[1] = 0x0E;
        bytes[2] = static_cast<uint8_t>((rate >> 8) & 0xFF);
        bytes[3] = static_cast<uint8_t>(rate & 0xFF);
        return bytes;
    }
    int const top = 31 - std::countl_zero(rate);
    int const exponent = kExponentBias + top;
    uint64_t const mantissa = static_cast<uint64_t>(rate) << (kMantissaBits - top);
    bytes[0] = static_cast<uint8_t>((exponent >> 8) & 0x7F);
    bytes[1] = static_cast<uint8_t>(exponent & 0xFF);
    for (int i = 0; i < 8; ++i) {
        bytes[static_cast<std::size_t>(2 + i)] = static_cast<uint8_t>(mantissa >> (56 - 8 * i));
    }
    return bytes;
}

} // namespace ContSrv_vst_rack_qx
