/*
 * Carries the stream calls straight to system calls on one descriptor, which the object owns from
 * construction until its destructor closes it. The position is the kernel's file offset, so read,
 * write, seek and tell share it and the object keeps no copy. Nothing is buffered or locked here:
 * callers that share a stream must keep a seek and the transfer after it together themselves.
 */
#include "platform/vst3/base/FileStream.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Steinberg {

IPtr<FileStream> FileStream::open(const std::string& path, Mode mode) {
    const int flags = mode == Mode::Read ? O_RDONLY : O_RDWR | O_CREAT | O_TRUNC;
    // O_CLOEXEC keeps the descriptor from leaking into programs the process starts.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    return IPtr<FileStream>::adopt(new FileStream(fd));
}

IPtr<FileStream> FileStream::adopt(int fd) {
    if (fd < 0)
        return {};
    return IPtr<FileStream>::adopt(new FileStream(fd));
}

FileStream::~FileStream() {
    ::close(fd_);
}

tresult FileStream::read(void* buffer, int32 numBytes, int32* numBytesRead) {
    if (numBytesRead)
        *numBytesRead = 0;
    if (numBytes < 0 || (numBytes > 0 && !buffer))
        return kInvalidArgument;
    int32 done = 0;
    // The system may deliver less than asked, so the loop goes on from done: 10 bytes may come as
    // 4 and then 6.
    while (done < numBytes) {
        const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done,
                                 static_cast<std::size_t>(numBytes - done));
        // A signal came before any byte moved; the same range is asked for again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (numBytesRead)
                *numBytesRead = done;
            return kResultFalse;
        }
        if (n == 0)
            break;
        done += static_cast<int32>(n);
    }
    if (numBytesRead)
        *numBytesRead = done;
    return kResultOk;
}

tresult FileStream::write(void* buffer, int32 numBytes, int32* numBytesWritten) {
    if (numBytesWritten)
        *numBytesWritten = 0;
    if (numBytes < 0 || (numBytes > 0 && !buffer))
        return kInvalidArgument;
    int32 done = 0;
    while (done < numBytes) {
        const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done,
                                  static_cast<std::size_t>(numBytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure here, since done would not advance and the loop could spin
        // forever. The count still reports the bytes already written, and the offset has moved
        // past them.
        if (n <= 0) {
            if (numBytesWritten)
                *numBytesWritten = done;
            return kResultFalse;
        }
        done += static_cast<int32>(n);
    }
    if (numBytesWritten)
        *numBytesWritten = done;
    return kResultOk;
}

tresult FileStream::seek(int64 pos, int32 mode, int64* result) {
    int whence = SEEK_SET;
    switch (mode) {
    case kIBSeekSet:
        whence = SEEK_SET;
        break;
    case kIBSeekCur:
        whence = SEEK_CUR;
        break;
    case kIBSeekEnd:
        whence = SEEK_END;
        break;
    default:
        return kInvalidArgument;
    }
    // An offset past the end is accepted, and a later write leaves a gap that reads as zeros. A
    // target before the start fails and leaves result untouched.
    const off_t at = ::lseek(fd_, static_cast<off_t>(pos), whence);
    if (at < 0)
        return kInvalidArgument;
    if (result)
        *result = at;
    return kResultOk;
}

tresult FileStream::tell(int64* pos) {
    if (!pos)
        return kInvalidArgument;
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0)
        return kResultFalse;
    *pos = at;
    return kResultOk;
}

tresult FileStream::getStreamSize(int64& size) {
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return kResultFalse;
    size = st.st_size;
    return kResultOk;
}

tresult FileStream::setStreamSize(int64 size) {
    if (size < 0)
        return kInvalidArgument;
    // The offset stays where it was, so after shrinking it may lie past the new end.
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? kResultOk : kResultFalse;
}

bool FileStream::sync() {
    return ::fsync(fd_) == 0;
}

} // namespace Steinberg
