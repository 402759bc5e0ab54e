/*
 * Puts a length ahead of a payload and takes such a block apart again. On reading, the length must
 * pass the caller's limit and then, if the stream can seek, the count of bytes behind the header.
 * Only then is the payload read, in one piece when that count is known and otherwise chunk by
 * chunk.
 */
#include "genericeditor/persist/StateBlock.h"

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace StateBlock {

namespace {

constexpr unsigned kChunk = 0x10000;

// The bytes after the current position, when the stream can seek; the position is kept.
std::optional<std::uint64_t> bytesLeft(IStream& stream) {
    ULARGE_INTEGER here = 0;
    ULARGE_INTEGER end = 0;
    if (stream.Seek(0, 1, &here) != S_OK)
        return std::nullopt;
    const bool measured = stream.Seek(0, 2, &end) == S_OK;
    // The seek back stands first in the condition so that it runs even when the end could not be
    // measured; the payload is read from this position either way.
    if (stream.Seek(static_cast<LARGE_INTEGER>(here), 0, nullptr) != S_OK || !measured ||
        end < here)
        return std::nullopt;
    return end - here;
}

// A stream may answer S_OK with fewer bytes than asked, as ClientIStream does at its end, so the
// count decides.
HRESULT readExactly(IStream& stream, char* into, unsigned size) {
    unsigned got = 0;
    if (const HRESULT result = stream.Read(into, size, &got); result != S_OK)
        return result;
    return got == size ? S_OK : E_FAIL;
}

} // namespace

HRESULT read(IStream& stream, std::uint32_t sizeMax, QByteArray& payload) {
    char head[4];
    if (const HRESULT result = readExactly(stream, head, sizeof head); result != S_OK)
        return result;
    // The bytes 00 00 01 2C give 300.
    const auto length = qFromBigEndian<std::uint32_t>(head);
    if (length > sizeMax)
        return E_FAIL;
    const std::optional<std::uint64_t> left = bytesLeft(stream);
    if (left && length > *left)
        return E_FAIL;
    // Up to here the caller's payload is untouched; a failure further down can leave it partly
    // filled, so it is valid only with S_OK.
    payload.clear();
    if (left) {
        payload.resize(static_cast<qsizetype>(length), '\0');
        return readExactly(stream, payload.data(), length);
    }
    // A stream that cannot tell its size: the buffer grows only with what arrives.
    while (static_cast<std::uint32_t>(payload.size()) < length) {
        // The last chunk is cut to the remainder: a length of 150000 is read as 65536, 65536 and
        // 18928 bytes.
        const unsigned wanted =
            std::min<unsigned>(kChunk, length - static_cast<std::uint32_t>(payload.size()));
        const qsizetype at = payload.size();
        payload.resize(at + wanted, '\0');
        if (const HRESULT result = readExactly(stream, payload.data() + at, wanted); result != S_OK)
            return result;
    }
    return S_OK;
}

HRESULT write(IStream& stream, const QByteArray& payload) {
    char head[4];
    qToBigEndian(static_cast<std::uint32_t>(payload.size()), head);
    stream.Write(head, sizeof head, nullptr);
    unsigned written = 0;
    const auto size = static_cast<unsigned>(payload.size());
    if (const HRESULT result = stream.Write(payload.constData(), size, &written); result != S_OK)
        return result;
    return written == size ? S_OK : E_FAIL;
}

} // namespace StateBlock
