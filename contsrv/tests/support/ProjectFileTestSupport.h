/*
 * Builds and unpacks container bytes as strings, by explicit length, so zero bytes inside survive.
 */
#pragma once

#include "contsrv/files/Data.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace ContSrv_vst_rack_qx::test {

// Most significant byte first on any machine: 0x01020304 becomes 01 02 03 04.
inline std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

inline std::string be16(std::uint16_t v) {
    return {static_cast<char>(v >> 8), static_cast<char>(v)};
}

inline std::string payload(const Data& data) {
    return {reinterpret_cast<const char*>(data.getPayload()), data.getPayloadLength()};
}

// A read buffer holding bytes as a container file.
inline Data* bufferOf(const std::string& bytes) {
    // The caller owns the returned buffer.
    auto* data = new Data(OpenMode_Read, static_cast<unsigned int>(bytes.size()));
    std::memcpy(data->getPayload(), bytes.data(), bytes.size());
    return data;
}

// The 64-byte header as the format lays it out.
inline std::string header(std::uint32_t directorySize, const char* version = "2.0.0") {
    std::string h("ORVANE-PKDM", 11);
    // Zeros pad the mark to offset 16, where the version starts; the directory size follows at 32.
    h.resize(16, '\0');
    h += version;
    // Pads or cuts the version to 16 bytes, keeping the size at its offset.
    h.resize(32, '\0');
    h += be32(directorySize);
    h.resize(64, '\xFF');
    return h;
}

} // namespace ContSrv_vst_rack_qx::test
