#pragma once

#include "platform/vst3/base/MemoryStream.h"

#include <cstddef>
#include <limits>

namespace vst3_test {

// A stream over bytes that claims their whole size but never delivers those from holeStart up
// to holeEnd: a read that reaches the hole arrives short (with kResultOk), as from a file cut
// while a host read it or a pipe that ran dry. Reads beyond the hole deliver again.
class ShortReadStream : public Steinberg::MemoryStream {
public:
    ShortReadStream(const void* data, std::size_t size, Steinberg::int64 holeStart,
                    Steinberg::int64 holeEnd = std::numeric_limits<Steinberg::int64>::max());

    Steinberg::tresult read(void* buffer, Steinberg::int32 numBytes,
                            Steinberg::int32* numBytesRead) override;

private:
    Steinberg::int64 holeStart_;
    Steinberg::int64 holeEnd_;
};

} // namespace vst3_test
