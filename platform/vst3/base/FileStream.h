#pragma once

#include "platform/vst3/abi/IBStream.h"
#include "platform/vst3/base/FObject.h"

#include <string>

namespace Steinberg {

// A stream over a file, as preset files are written and read. Reads stop at the file's end
// (a short read still answers kResultOk); a failing system call answers kResultFalse. The file
// is closed when the last reference goes.
class FileStream : public FObject<IBStream, ISizeableStream> {
public:
    enum class Mode {
        Read,
        // Creates the file or empties it, with mode 0644 less the umask.
        Write,
    };

    // The stream, or null when the file cannot be opened.
    static IPtr<FileStream> open(const std::string& path, Mode mode);
    // A stream over a descriptor the caller opened (a temporary file from mkstemp); the stream
    // closes it. Null for a negative descriptor.
    static IPtr<FileStream> adopt(int fd);
    ~FileStream() override;

    tresult read(void* buffer, int32 numBytes, int32* numBytesRead) override;
    tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) override;
    tresult seek(int64 pos, int32 mode, int64* result) override;
    tresult tell(int64* pos) override;
    tresult getStreamSize(int64& size) override;
    tresult setStreamSize(int64 size) override;

    // Forces the written bytes to the disk; false when the system cannot.
    bool sync();

private:
    explicit FileStream(int fd) : fd_(fd) {}

    int fd_;
};

} // namespace Steinberg
