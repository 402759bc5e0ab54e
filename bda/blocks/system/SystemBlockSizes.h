/*
 * Fixes how many data bytes each system block carries, as the lengths that the system layouts are
 * built with.
 */
#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The data lengths of the system settings' blocks.
inline constexpr std::uint32_t SYSTEM_COMMON_BLOCK_SIZE = 52;
// This and the next two match the multi's own blocks: 8, 20 and 36 bytes.
inline constexpr std::uint32_t SYSTEM_AD_PART_BLOCK_SIZE = 8;
inline constexpr std::uint32_t SYSTEM_MEQ_SIZE = 20;
inline constexpr std::uint32_t SYSTEM_MEF_SIZE = 36;
inline constexpr std::uint32_t SYSTEM_MICRO_TUNE_SIZE = 24;
inline constexpr std::uint32_t SYSTEM_MICRO_TUNE_NAME_SIZE = 20;
inline constexpr std::uint32_t SYSTEM_USER_QUICK_SETUP_SIZE = 12;
inline constexpr std::uint32_t SYSTEM_SEQ_SIZE = 22;

} // namespace BDA_vst_rack_qx
