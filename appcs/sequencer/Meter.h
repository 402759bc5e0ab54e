#pragma once

#include <cstdint>

// The older series' meter code: bits 0-2 the beat unit (1 sixteenth, 2 eighth, 4 quarter), the
// bits above them the numerator less one.
namespace ContSrv_vst_rack_qx::Meter {

// 4/4 as a meter code.
inline constexpr std::uint8_t CommonTime = 28;
// A whole note in ticks.
inline constexpr std::uint32_t WholeNote = 1920;

// The power of two of the time signature's denominator.
inline std::uint8_t denominatorPower(std::uint8_t code) {
    constexpr std::uint8_t tbl_MmsConvertTimeSig[8] = {2, 4, 3, 2, 2, 2, 2, 2};
    return tbl_MmsConvertTimeSig[code & 0x07];
}

// Ticks of one measure; 0 for a beat unit the series does not have.
inline std::uint32_t getOneMeasure(std::uint8_t code) {
    const std::uint32_t numerator = ((code >> 3) & 0x0Fu) + 1;
    switch (code & 0x07) {
    case 1:
        return numerator * 120;
    case 2:
        return numerator * 240;
    case 4:
        return numerator * 480;
    default:
        return 0;
    }
}

} // namespace ContSrv_vst_rack_qx::Meter
