/*
 * Converts linearly between decibel gain and volume, clamping only towards volume.
 */
#include "contsrv/samples/SampleVolume.h"

namespace ContSrv_vst_rack_qx {

std::uint8_t SampleVolume::fromGain(int gain) {
    double const volume = gain / 0.75 + 127.0;
    if (volume <= 0.0) {
        return 0;
    }
    if (volume >= 127.0) {
        return 127;
    }
    // Gain -10 gives 113.67, stored as 113; toGain returns -10 again.
    return static_cast<std::uint8_t>(volume);
}

int SampleVolume::toGain(std::uint8_t volume) {
    return static_cast<int>((static_cast<int>(volume) - 127) * 0.75);
}

} // namespace ContSrv_vst_rack_qx
