/*
 * Packs 8-bit data into bytes below 0x80 and back, as a file dump needs. The vector functions size
 * the output first, then walk the input group by group and let the one-group functions write
 * straight into it. Each group function returns its count, which advances the write position and
 * at the end must equal the size computed up front.
 */
#include "bda/blocks/filedump/FileDumpPacking.h"

#include "bda/common/Diagnostics.h"

#include "syssrv/evtsrv/UDebug.h"

#include <algorithm>

namespace BDA_vst_rack_qx {

namespace {
constexpr std::uint32_t GroupBytes = 7;
constexpr std::uint32_t PackedGroup = GroupBytes + 1;
// The header bit of byte j of a group.
constexpr std::uint8_t headerBit(std::uint32_t j) {
    // j runs from 0 to 6: byte 0 uses 0x40 and byte 6 uses 0x01, so 0x80 is never set in a header.
    return BITNUM[6 - j];
}
} // namespace

std::uint32_t encode7byteTo8byte(std::span<const std::uint8_t> in, std::uint8_t* out) {
    if (in.empty() || in.size() > GroupBytes) {
        return 0;
    }
    std::uint8_t header = 0;
    for (std::uint32_t j = 0; j < in.size(); ++j) {
        // For example, 0x81 0x02 packs into 0x40 0x01 0x02.
        if ((in[j] & 0x80) != 0) {
            header = static_cast<std::uint8_t>(header | headerBit(j));
        }
        out[j + 1] = static_cast<std::uint8_t>(in[j] & 0x7F);
    }
    out[0] = header;
    return static_cast<std::uint32_t>(in.size()) + 1;
}

std::uint32_t decode8byteTo7byte(std::span<const std::uint8_t> in, std::uint8_t* out) {
    if (in.size() < 2 || in.size() > PackedGroup) {
        return 0;
    }
    const std::uint8_t header = in[0];
    const auto count = static_cast<std::uint32_t>(in.size()) - 1;
    for (std::uint32_t j = 0; j < count; ++j) {
        out[j] = static_cast<std::uint8_t>(((header & headerBit(j)) != 0 ? 0x80 : 0) |
                                           (in[j + 1] & 0x7F));
    }
    return count;
}

bool encode7bit(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    // Adding 6 before dividing rounds up: 10 bytes take 2 headers, so 12 in all. The resize may
    // move the storage, so in must not be a view of out.
    out.resize(in.size() + (in.size() + GroupBytes - 1) / GroupBytes);
    std::uint32_t written = 0;
    for (std::size_t at = 0; at < in.size(); at += GroupBytes) {
        written +=
            encode7byteTo8byte(in.subspan(at, std::min<std::size_t>(GroupBytes, in.size() - at)),
                               out.data() + written);
    }
    return written == out.size();
}

bool decode7bit(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    // With 9 bytes, the ninth would be a header with nothing behind it.
    if (in.size() % PackedGroup == 1) {
        dumpPosition("BulkExecuterFileDump.cpp", __LINE__, "decode");
        UDebug::dumpError("Length Error !!!\n");
        return false;
    }
    // Takes off one header for each group begun: 12 packed bytes lose 19 / 8 = 2 and give 10.
    out.resize(in.size() - (in.size() + GroupBytes) / PackedGroup);
    std::uint32_t written = 0;
    for (std::size_t at = 0; at < in.size(); at += PackedGroup) {
        written +=
            decode8byteTo7byte(in.subspan(at, std::min<std::size_t>(PackedGroup, in.size() - at)),
                               out.data() + written);
    }
    return written == out.size();
}

} // namespace BDA_vst_rack_qx
