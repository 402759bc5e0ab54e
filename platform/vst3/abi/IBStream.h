#pragma once

#include "platform/vst3/abi/FUnknown.h"

namespace Steinberg {

// A byte stream of the host or the plug-in. Out-pointers may be null. A short read answers
// kResultOk: only numBytesRead tells how much arrived.
class IBStream : public FUnknown {
public:
    enum IStreamSeekMode : int32 { kIBSeekSet = 0, kIBSeekCur = 1, kIBSeekEnd = 2 };

    virtual tresult read(void* buffer, int32 numBytes, int32* numBytesRead) = 0;
    virtual tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) = 0;
    virtual tresult seek(int64 pos, int32 mode, int64* result) = 0;
    virtual tresult tell(int64* pos) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B};

protected:
    ~IBStream() = default;
};

// Optional beside IBStream; without it the size is found with seek(0, end).
class ISizeableStream : public FUnknown {
public:
    virtual tresult getStreamSize(int64& size) = 0;
    virtual tresult setStreamSize(int64 size) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x04F9549E, 0xE02F4E6E, 0x87E86A87, 0x47F4E17F};

protected:
    ~ISizeableStream() = default;
};

} // namespace Steinberg
