/*
 * Translates reads at a window position into reads of the source at offset_ plus that position.
 * The position is kept here and moves only by the bytes the source delivered or by seek.
 */
#include "platform/vst3/preset/ChunkStream.h"

#include "platform/vst3/base/StreamIO.h"

#include <algorithm>

namespace Steinberg {

ChunkStream::ChunkStream(IBStream* source, int64 offset, int64 size)
    : source_(source), offset_(std::max<int64>(offset, 0)), size_(std::max<int64>(size, 0)) {}

tresult ChunkStream::read(void* buffer, int32 numBytes, int32* numBytesRead) {
    if (numBytesRead)
        *numBytesRead = 0;
    if (numBytes < 0 || (numBytes > 0 && !buffer) || !source_)
        return kInvalidArgument;
    // Cut to what is left of the window: at position 30 of 100, a request for 200 bytes becomes
    // 70. At the end it is 0, which answers kResultOk with no bytes read.
    const auto n = static_cast<int32>(std::min<int64>(numBytes, size_ - position_));
    if (n <= 0)
        return kResultOk;
    // Sought before each read because other users of the source may have moved its position.
    if (!StreamIO::seekTo(*source_.get(), offset_ + position_))
        return kResultFalse;
    int32 done = 0;
    const tresult result = source_->read(buffer, n, &done);
    // Keeps position_ inside the window whatever count the source reports.
    done = std::clamp(done, 0, n);
    position_ += done;
    if (numBytesRead)
        *numBytesRead = done;
    return result;
}

tresult ChunkStream::write(void*, int32, int32* numBytesWritten) {
    if (numBytesWritten)
        *numBytesWritten = 0;
    return kNotImplemented;
}

tresult ChunkStream::seek(int64 pos, int32 mode, int64* result) {
    const auto target = StreamIO::seekTarget(pos, mode, position_, size_, size_);
    if (!target)
        return kInvalidArgument;
    position_ = *target;
    if (result)
        *result = position_;
    return kResultOk;
}

tresult ChunkStream::tell(int64* pos) {
    if (!pos)
        return kInvalidArgument;
    *pos = position_;
    return kResultOk;
}

tresult ChunkStream::getStreamSize(int64& size) {
    size = size_;
    return kResultOk;
}

tresult ChunkStream::setStreamSize(int64) {
    return kNotImplemented;
}

} // namespace Steinberg
