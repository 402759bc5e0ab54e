#pragma once

#include "platform/vst3/base/MemoryStream.h"

#include <cstddef>

namespace vst3_test {

// A stream over bytes that claims their whole size but delivers only the first limit bytes:
// every read past them arrives short (with kResultOk), as from a file that was cut while a host
// read it or a pipe that ran dry.
class ShortReadStream : public Steinberg::MemoryStream {
public:
    ShortReadStream(const void* data, std::size_t size, Steinberg::int64 limit);

    Steinberg::tresult read(void* buffer, Steinberg::int32 numBytes,
                            Steinberg::int32* numBytesRead) override;

private:
    Steinberg::int64 limit_;
};

} // namespace vst3_test
