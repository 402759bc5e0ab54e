#pragma once

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// The keybank volume (0-127) against the gain in decibels that sample files store: full volume
// is 0 dB and each step is 0.75 dB.
class SampleVolume {
public:
    // gain / 0.75 + 127, limited to 0-127 and truncated.
    static std::uint8_t fromGain(int gain);
    // (volume - 127) * 0.75, truncated toward zero.
    static int toGain(std::uint8_t volume);
};

} // namespace ContSrv_vst_rack_qx
