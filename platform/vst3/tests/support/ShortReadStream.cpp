/*
 * Shortens reads at the hole, then leaves the copying to MemoryStream.
 */
#include "platform/vst3/tests/support/ShortReadStream.h"

#include <algorithm>

namespace vst3_test {

using namespace Steinberg;

ShortReadStream::ShortReadStream(const void* data, std::size_t size, int64 holeStart, int64 holeEnd)
    : MemoryStream(data, size), holeStart_(holeStart), holeEnd_(holeEnd) {}

tresult ShortReadStream::read(void* buffer, int32 numBytes, int32* numBytesRead) {
    int64 position = 0;
    tell(&position);
    int32 allowed = numBytes;
    // With a hole from 4 to 8, reading 4 at 2 gives 2 bytes, at 6 none, at 8 all.
    if (position < holeEnd_ && numBytes > 0)
        allowed = static_cast<int32>(std::clamp<int64>(holeStart_ - position, 0, numBytes));
    return MemoryStream::read(buffer, allowed, numBytesRead);
}

} // namespace vst3_test
