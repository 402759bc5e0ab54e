/*
 * Reads and writes the component's record, and reads the standalone host's path. read checks
 * version, length and remaining stream size in that order before it takes the data, and hands back
 * bytes only with Loaded.
 */
#include "vst/plugin/component/VstJ5vComponentState.h"

#include "platform/vst3/base/StreamIO.h"

#include <algorithm>

using namespace Steinberg;

namespace VstJ5vComponentState {

namespace {

// Bytes are taken in steps of this size, so that what is allocated follows what arrived even
// where the stream cannot tell its size.
constexpr int32 kChunk = 64 * 1024;

// Gives nothing when the size or position is unknown or the position lies past the end; read then
// goes on without this check.
std::optional<int64> bytesLeft(IBStream& stream) {
    const auto size = StreamIO::size(stream);
    const auto position = StreamIO::tell(stream);
    if (!size || !position || *position > *size)
        return std::nullopt;
    return *size - *position;
}

} // namespace

ReadResult read(IBStream& stream) {
    unsigned char versionBytes[4];
    int32 delivered = 0;
    if (stream.read(versionBytes, 4, &delivered) != kResultOk)
        return {Outcome::Refused, {}};
    // A read that succeeds but delivers fewer than 4 bytes, as from an empty stream, is not an
    // error: there is just nothing to load.
    if (delivered != 4)
        return {Outcome::OtherVersion, {}};
    // The lowest byte comes first whatever the machine's byte order: 01 00 00 00 gives 1. Shifting
    // unsigned values keeps the top byte from overflowing a signed int.
    const auto version = static_cast<int32>(
        static_cast<uint32>(versionBytes[0]) | static_cast<uint32>(versionBytes[1]) << 8 |
        static_cast<uint32>(versionBytes[2]) << 16 | static_cast<uint32>(versionBytes[3]) << 24);
    if (version != kVersion)
        return {Outcome::OtherVersion, {}};

    const auto length = StreamIO::readInt32(stream);
    if (!length || *length <= 0 || *length > kMaxLength)
        return {Outcome::Refused, {}};
    if (const auto left = bytesLeft(stream); left && *length > *left)
        return {Outcome::Refused, {}};

    std::vector<char> data;
    // A length of 150000 is taken as 65536, 65536 and 18928 bytes.
    while (static_cast<int32>(data.size()) < *length) {
        const int32 step = std::min(kChunk, *length - static_cast<int32>(data.size()));
        const std::size_t at = data.size();
        data.resize(at + static_cast<std::size_t>(step));
        if (!StreamIO::readExact(stream, data.data() + at, step))
            return {Outcome::Refused, {}};
    }
    return {Outcome::Loaded, std::move(data)};
}

bool write(IBStream& stream, const std::vector<char>& data) {
    // Checked before the cast to int32, and with the reader's own cap, so no record is written
    // that read would refuse as too long.
    if (data.size() > static_cast<std::size_t>(kMaxLength))
        return false;
    const auto length = static_cast<int32>(data.size());
    // Stops at the first failed write; what was written before it stays in the stream.
    return StreamIO::writeInt32(stream, kVersion) && StreamIO::writeInt32(stream, length) &&
           StreamIO::writeAll(stream, data.data(), length);
}

std::vector<char16_t> readStandalonePath(IBStream& stream) {
    const auto size = StreamIO::size(stream);
    if (!size || *size <= 0 || *size > kMaxLength)
        return {};
    const auto bytes = static_cast<int32>(*size);
    // As many units as bytes: the path takes half of them, so it is always terminated.
    std::vector<char16_t> path(static_cast<std::size_t>(bytes), 0);
    if (!StreamIO::readExact(stream, path.data(), bytes))
        return {};
    return path;
}

} // namespace VstJ5vComponentState
