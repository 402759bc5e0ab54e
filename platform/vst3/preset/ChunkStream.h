#pragma once

#include "platform/vst3/abi/IBStream.h"
#include "platform/vst3/base/FObject.h"

namespace Steinberg {

// A read-only window onto part of another stream (one chunk of a preset file), so that the
// part can be handed to a plug-in's setState as a stream of its own: positions start at 0 at
// the window's start, reads stop at its end, and the source's own short reads show through.
class ChunkStream : public FObject<IBStream, ISizeableStream> {
public:
    ChunkStream(IBStream* source, int64 offset, int64 size);

    tresult read(void* buffer, int32 numBytes, int32* numBytesRead) override;
    // The window cannot be written.
    tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) override;
    // kInvalidArgument for a position outside the window.
    tresult seek(int64 pos, int32 mode, int64* result) override;
    tresult tell(int64* pos) override;
    tresult getStreamSize(int64& size) override;
    tresult setStreamSize(int64 size) override;

private:
    IPtr<IBStream> source_;
    int64 offset_;
    int64 size_;
    int64 position_ = 0;
};

} // namespace Steinberg
