/*
 * Turns the raw stream calls into results that are either whole or absent. Integers pass through
 * readExact and writeAll, so a short transfer is a failure, and nothing here rewinds the stream
 * after one. The position helpers distrust the stream's answers in the same way, while seekTarget
 * is plain arithmetic that a stream can use for its own seek.
 */
#include "platform/vst3/base/StreamIO.h"

#include "platform/vst3/abi/FUnknown.h"

#include <type_traits>

namespace Steinberg::StreamIO {

namespace {

template <class T> std::optional<T> readLittleEndian(IBStream& stream) {
    unsigned char b[sizeof(T)];
    if (!readExact(stream, b, sizeof b))
        return std::nullopt;
    using U = std::make_unsigned_t<T>;
    // Unsigned, so that shifting into the top bit is well defined; the sign returns with the final
    // cast.
    U v = 0;
    // Runs from the last byte, the most significant, down to index 0: bytes 34 12 00 00 build 0,
    // 0, 0x12, 0x1234. The test comes before the decrement, so the unsigned index ends correctly.
    for (std::size_t i = sizeof(T); i-- > 0;)
        v = static_cast<U>(v << 8 | b[i]);
    return static_cast<T>(v);
}

template <class T> bool writeLittleEndian(IBStream& stream, T value) {
    unsigned char b[sizeof(T)];
    auto v = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i, v >>= 8)
        b[i] = static_cast<unsigned char>(v & 0xFF);
    return writeAll(stream, b, sizeof b);
}

} // namespace

bool readExact(IBStream& stream, void* buffer, int32 n) {
    if (n < 0)
        return false;
    int32 done = 0;
    // done starts at 0, so a stream that answers kResultOk without setting the count fails for any
    // n above 0.
    return stream.read(buffer, n, &done) == kResultOk && done == n;
}

bool writeAll(IBStream& stream, const void* buffer, int32 n) {
    if (n < 0)
        return false;
    int32 done = 0;
    // The interface takes a non-const pointer even for writing, hence the cast.
    return stream.write(const_cast<void*>(buffer), n, &done) == kResultOk && done == n;
}

std::optional<int32> readInt32(IBStream& stream) {
    return readLittleEndian<int32>(stream);
}
std::optional<int64> readInt64(IBStream& stream) {
    return readLittleEndian<int64>(stream);
}
bool writeInt32(IBStream& stream, int32 value) {
    return writeLittleEndian(stream, value);
}
bool writeInt64(IBStream& stream, int64 value) {
    return writeLittleEndian(stream, value);
}

std::optional<int64> tell(IBStream& stream) {
    int64 pos = -1;
    if (stream.tell(&pos) != kResultOk || pos < 0)
        return std::nullopt;
    return pos;
}

std::optional<int64> seekTarget(int64 pos, int32 mode, int64 current, int64 size, int64 limit) {
    int64 base = 0;
    switch (mode) {
    case IBStream::kIBSeekSet:
        base = 0;
        break;
    case IBStream::kIBSeekCur:
        base = current;
        break;
    case IBStream::kIBSeekEnd:
        base = size;
        break;
    default:
        return std::nullopt;
    }
    // Compares without forming base + pos, which could overflow for a huge pos. From the end with
    // size 100 and limit 1000, -100 lands on 0 and 900 on 1000, while -101 and 901 are refused. It
    // relies on base lying between 0 and limit.
    if (pos < -base || pos > limit - base)
        return std::nullopt;
    return base + pos;
}

bool seekTo(IBStream& stream, int64 position) {
    int64 result = -1;
    // The reported position must match too, so a stream that clamps the target counts as failed.
    return position >= 0 && stream.seek(position, IBStream::kIBSeekSet, &result) == kResultOk &&
           result == position;
}

std::optional<int64> size(IBStream& stream) {
    // Preferred because it does not move the position.
    if (auto sizeable = queryInterface<ISizeableStream>(&stream)) {
        int64 s = -1;
        if (sizeable->getStreamSize(s) == kResultOk && s >= 0)
            return s;
    }
    const auto here = tell(stream);
    if (!here)
        return std::nullopt;
    int64 end = -1;
    if (stream.seek(0, IBStream::kIBSeekEnd, &end) != kResultOk || end < 0) {
        seekTo(stream, *here);
        return std::nullopt;
    }
    // Without the way back the size is withheld, as the caller would carry on from the wrong
    // place.
    if (!seekTo(stream, *here))
        return std::nullopt;
    return end;
}

} // namespace Steinberg::StreamIO
