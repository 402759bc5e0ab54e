#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace BDA_vst_rack_qx {

// The masks of the packing's header bits, read downwards from 0x40.
inline constexpr std::uint8_t BITNUM[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};

// The 7-bit packing of a file dump: each group of up to seven bytes becomes a header byte, whose
// bit 6 - j holds bit 7 of the group's byte j, then the group's bytes with bit 7 cleared; n bytes
// pack into n + ceil(n / 7). out is replaced; true on success.
bool encode7bit(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out);
// Unpacks groups of eight bytes (and a shorter last one). A last group of a header alone is no
// packing: false ("Length Error !!!"), out then undefined.
bool decode7bit(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out);

// One group: in holds 1 to 7 bytes (encode) or 2 to 8 (decode); out has room for the group's
// bytes. The count written, 0 for a group of no valid size.
std::uint32_t encode7byteTo8byte(std::span<const std::uint8_t> in, std::uint8_t* out);
std::uint32_t decode8byteTo7byte(std::span<const std::uint8_t> in, std::uint8_t* out);

// A 14-bit count as two 7-bit bytes.
constexpr std::uint32_t getByteCount(std::uint8_t hi, std::uint8_t lo) {
    return (static_cast<std::uint32_t>(hi & 0x7F) << 7) | (lo & 0x7F);
}
constexpr void setByteCount(std::uint8_t* hi, std::uint8_t* lo, std::uint32_t length) {
    *hi = static_cast<std::uint8_t>((length >> 7) & 0x7F);
    *lo = static_cast<std::uint8_t>(length & 0x7F);
}

} // namespace BDA_vst_rack_qx
