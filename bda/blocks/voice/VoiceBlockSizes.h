/*
 * Fixes how many data bytes each voice block carries, for normal and drum voices side by side. A
 * block shared by both kinds still has a constant for each, and where the two are equal they have
 * to be kept equal by hand.
 */
#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The data lengths of the voice blocks (N_ a normal voice's, D_ a drum voice's).
inline constexpr std::uint32_t N_VOICE_COMMON_BLOCK_SIZE = 82;
// Eight bytes shorter than the normal voice's, so the two common blocks cannot share one layout.
inline constexpr std::uint32_t D_VOICE_COMMON_BLOCK_SIZE = 74;
// Reverb and chorus have the multi's lengths too, 37 and 38.
inline constexpr std::uint32_t N_VOICE_COMMON_REV_BLOCK_SIZE = 37;
inline constexpr std::uint32_t D_VOICE_COMMON_REV_BLOCK_SIZE = 37;
inline constexpr std::uint32_t N_VOICE_COMMON_CHO_BLOCK_SIZE = 38;
inline constexpr std::uint32_t D_VOICE_COMMON_CHO_BLOCK_SIZE = 38;
inline constexpr std::uint32_t N_VOICE_COMMON_INS_A_BLOCK_SIZE = 35;
inline constexpr std::uint32_t D_VOICE_COMMON_INS_A_BLOCK_SIZE = 35;
inline constexpr std::uint32_t N_VOICE_COMMON_INS_B_BLOCK_SIZE = 35;
inline constexpr std::uint32_t D_VOICE_COMMON_INS_B_BLOCK_SIZE = 35;
inline constexpr std::uint32_t N_VOICE_COMMON_CTRL_BLOCK_SIZE = 69;
// Less than half the normal voice's 69; from here on only the arpeggio and audition lengths agree
// between the kinds.
inline constexpr std::uint32_t D_VOICE_COMMON_CTRL_BLOCK_SIZE = 30;
inline constexpr std::uint32_t N_VOICE_COMMON_ARP_BLOCK_SIZE = 79;
inline constexpr std::uint32_t D_VOICE_COMMON_ARP_BLOCK_SIZE = 79;
inline constexpr std::uint32_t N_VOICE_COMMON_AUDITION_BLOCK_SIZE = 4;
inline constexpr std::uint32_t D_VOICE_COMMON_AUDITION_BLOCK_SIZE = 4;
// An element's data is split over two blocks, 95 and 70 bytes.
inline constexpr std::uint32_t N_VOICE_ELM_OCS_BLOCK_SIZE = 95;
inline constexpr std::uint32_t N_VOICE_ELM_FILTER_BLOCK_SIZE = 70;
inline constexpr std::uint32_t D_VOICE_KEY_BLOCK_SIZE = 47;

} // namespace BDA_vst_rack_qx
