#pragma once

#include <cstdint>

// Big-endian fields of a file image and the check that an image holds them.
namespace ContSrv_vst_rack_qx::ImageBytes {

inline std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

inline std::uint16_t be16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// True when count bytes from offset lie inside an image of size bytes.
inline bool fits(std::uint64_t offset, std::uint64_t count, std::uint64_t size) {
    return offset <= size && count <= size - offset;
}

} // namespace ContSrv_vst_rack_qx::ImageBytes
