#pragma once

#include "platform/vst3/abi/IBStream.h"
#include "platform/vst3/base/FObject.h"

#include <cstddef>
#include <vector>

namespace Steinberg {

// A stream over bytes in memory that it owns: reads stop at the end (a short read still answers
// kResultOk), writes grow it, and a seek may go past the end (a later write fills the gap with
// zeros). Positions beyond what an int64 or the process can hold are refused.
class MemoryStream : public FObject<IBStream, ISizeableStream> {
public:
    MemoryStream() = default;
    // A copy of the bytes, positioned at the start.
    MemoryStream(const void* data, std::size_t size);

    tresult read(void* buffer, int32 numBytes, int32* numBytesRead) override;
    tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) override;
    tresult seek(int64 pos, int32 mode, int64* result) override;
    tresult tell(int64* pos) override;
    tresult getStreamSize(int64& size) override;
    tresult setStreamSize(int64 size) override;

    const std::vector<unsigned char>& bytes() const { return bytes_; }
    IBStream* stream() { return this; }

private:
    std::vector<unsigned char> bytes_;
    int64 position_ = 0;
};

} // namespace Steinberg
