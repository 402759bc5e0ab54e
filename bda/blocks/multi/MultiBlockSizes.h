#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The data lengths of the multi blocks.
inline constexpr std::uint32_t MULTI_COMMON_BLOCK_SIZE = 81;
inline constexpr std::uint32_t MULTI_COMMON_REV_BLOCK_SIZE = 37;
inline constexpr std::uint32_t MULTI_COMMON_CHO_BLOCK_SIZE = 38;
inline constexpr std::uint32_t MULTI_COMMON_MEQ_BLOCK_SIZE = 20;
inline constexpr std::uint32_t MULTI_COMMON_MEF_BLOCK_SIZE = 36;
inline constexpr std::uint32_t MULTI_COMMON_ARP_BLOCK_SIZE = 13;
inline constexpr std::uint32_t MULTI_PART_BLOCK_SIZE = 61;
inline constexpr std::uint32_t MULTI_PART_ARP_BLOCK_SIZE = 66;
inline constexpr std::uint32_t MULTI_AD_PART_BLOCK_SIZE = 8;
// No multi block carries an insertion effect; the sizes are those of a voice's.
inline constexpr std::uint32_t MULTI_COMMON_INS_A_BLOCK_SIZE = 35;
inline constexpr std::uint32_t MULTI_COMMON_INS_B_BLOCK_SIZE = 35;

} // namespace BDA_vst_rack_qx
