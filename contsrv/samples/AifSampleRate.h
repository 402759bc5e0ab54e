#pragma once

#include <array>
#include <cstdint>

namespace ContSrv_vst_rack_qx {

// The sample rate of an AIFF common chunk: an 80-bit extended float (sign and 15-bit exponent,
// then a 64-bit mantissa with an explicit integer bit), big-endian.
class AifSampleRate {
public:
    using Bytes = std::array<uint8_t, 10>;

    // The whole value, truncated to whole hertz. Negative values, infinities, NaNs and rates
    // of 2^32 Hz or more give 0.
    static uint32_t decode(Bytes const& bytes);

    // Rates below 65536 Hz are written as exponent 0x400E with the rate in the top 16 bits of
    // the mantissa (exact, unnormalised below 32768), as the instrument's own files carry them;
    // higher rates are written normalised. Every rate decodes back exactly.
    static Bytes encode(uint32_t rate);
};

} // namespace ContSrv_vst_rack_qx
