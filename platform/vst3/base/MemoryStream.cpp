/*
 * Keeps the bytes in a vector and a separate position that read, write and seek move. The position
 * stays between 0 and kMaxSize but may exceed the vector's size, after a seek or a shrink; reads
 * then deliver nothing and writes fill the gap. Refused calls leave both bytes and position as
 * they were.
 */
#include "platform/vst3/base/MemoryStream.h"

#include "platform/vst3/base/StreamIO.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace Steinberg {

namespace {

// A stream in memory never grows beyond what a 32-bit length chunk could describe twice over;
// a seek or size beyond this is a caller's mistake, not a request to allocate.
constexpr int64 kMaxSize = int64{1} << 32;

} // namespace

MemoryStream::MemoryStream(const void* data, std::size_t size)
    : bytes_(static_cast<const unsigned char*>(data),
             static_cast<const unsigned char*>(data) + size) {}

tresult MemoryStream::read(void* buffer, int32 numBytes, int32* numBytesRead) {
    if (numBytesRead)
        *numBytesRead = 0;
    if (numBytes < 0 || (numBytes > 0 && !buffer))
        return kInvalidArgument;
    const auto size = static_cast<int64>(bytes_.size());
    // A position past the end gives 0 here instead of a negative count. With 10 bytes, position 8
    // and 5 asked, 2 are delivered.
    const int64 available = position_ < size ? size - position_ : 0;
    const auto n = static_cast<int32>(std::min<int64>(numBytes, available));
    if (n > 0)
        std::memcpy(buffer, bytes_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    if (numBytesRead)
        *numBytesRead = n;
    return kResultOk;
}

tresult MemoryStream::write(void* buffer, int32 numBytes, int32* numBytesWritten) {
    if (numBytesWritten)
        *numBytesWritten = 0;
    if (numBytes < 0 || (numBytes > 0 && !buffer))
        return kInvalidArgument;
    // Cannot overflow: the position is at most 2^32 and numBytes is below 2^31.
    const int64 end = position_ + numBytes;
    if (end > kMaxSize)
        return kOutOfMemory;
    try {
        // resize zeroes the new bytes, which fills any gap: 4 bytes, position 10 and a write of 3
        // give 13 bytes, with 4 to 9 zero. Overwriting inside the existing bytes never shrinks
        // them.
        if (end > static_cast<int64>(bytes_.size()))
            bytes_.resize(static_cast<std::size_t>(end));
    } catch (const std::bad_alloc&) {
        // The exception is turned into a result code so that it does not cross the binary
        // interface.
        return kOutOfMemory;
    }
    if (numBytes > 0)
        std::memcpy(bytes_.data() + position_, buffer, static_cast<std::size_t>(numBytes));
    position_ = end;
    if (numBytesWritten)
        *numBytesWritten = numBytes;
    return kResultOk;
}

tresult MemoryStream::seek(int64 pos, int32 mode, int64* result) {
    const auto target =
        StreamIO::seekTarget(pos, mode, position_, static_cast<int64>(bytes_.size()), kMaxSize);
    if (!target)
        return kInvalidArgument;
    position_ = *target;
    if (result)
        *result = position_;
    return kResultOk;
}

tresult MemoryStream::tell(int64* pos) {
    if (!pos)
        return kInvalidArgument;
    *pos = position_;
    return kResultOk;
}

tresult MemoryStream::getStreamSize(int64& size) {
    size = static_cast<int64>(bytes_.size());
    return kResultOk;
}

tresult MemoryStream::setStreamSize(int64 size) {
    if (size < 0 || size > kMaxSize)
        return kInvalidArgument;
    try {
        // Growth adds zeros. The position is left alone, even when the new size is below it.
        bytes_.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    return kResultOk;
}

} // namespace Steinberg
