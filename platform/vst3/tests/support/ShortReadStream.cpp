#include "platform/vst3/tests/support/ShortReadStream.h"

#include <algorithm>

namespace vst3_test {

using namespace Steinberg;

ShortReadStream::ShortReadStream(const void* data, std::size_t size, int64 limit)
    : MemoryStream(data, size), limit_(limit) {}

tresult ShortReadStream::read(void* buffer, int32 numBytes, int32* numBytesRead) {
    int64 position = 0;
    tell(&position);
    const auto allowed = static_cast<int32>(std::clamp<int64>(limit_ - position, 0, numBytes));
    return MemoryStream::read(buffer, allowed, numBytesRead);
}

} // namespace vst3_test
