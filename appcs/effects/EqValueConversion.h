#pragma once

#include <cstdint>

// The older series' EQ values as the current series' EQ indexes.
namespace ContSrv_vst_rack_qx {

// The index (0-136) of the current EQ frequency nearest to older frequency index i (0-60);
// 0 for an index above 60.
std::uint16_t ConvertParam_EQ_Freq_vst_rack_qx(unsigned int i);
// (g - 64) × 10 + 180: older gain 64 (0 dB) is 180. A gain below the current range gives 0.
std::uint16_t ConvertParam_EQ_Gain_vst_rack_qx(unsigned int g);
// The index (0-60) of the current EQ Q nearest to q tenths.
std::uint16_t ConvertParam_EQ_Q_vst_rack_qx(unsigned int q);

} // namespace ContSrv_vst_rack_qx
