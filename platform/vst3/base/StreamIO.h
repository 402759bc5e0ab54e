#pragma once

#include "platform/vst3/abi/IBStream.h"

#include <cstddef>
#include <optional>

// Whole reads and writes on a stream of another party. A stream may deliver less than asked
// while answering kResultOk, so every read here checks the count that arrived.
namespace Steinberg::StreamIO {

// True only when all n bytes arrived.
bool readExact(IBStream& stream, void* buffer, int32 n);
// True only when all n bytes were taken.
bool writeAll(IBStream& stream, const void* buffer, int32 n);

// Little-endian integers, the byte order of state and preset files on the machines we run on.
std::optional<int32> readInt32(IBStream& stream);
std::optional<int64> readInt64(IBStream& stream);
bool writeInt32(IBStream& stream, int32 value);
bool writeInt64(IBStream& stream, int64 value);

std::optional<int64> tell(IBStream& stream);
// Where a seek of a stream of this size, now at current, lands: nothing for an unknown mode or
// a target before the start or beyond limit.
std::optional<int64> seekTarget(int64 pos, int32 mode, int64 current, int64 size, int64 limit);
bool seekTo(IBStream& stream, int64 position);
// The whole size: ISizeableStream when the stream has it, else a seek to the end and back.
std::optional<int64> size(IBStream& stream);

} // namespace Steinberg::StreamIO
