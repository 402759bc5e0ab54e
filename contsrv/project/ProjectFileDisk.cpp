// The path form of the container: the file's bytes come from the disk when opened for reading
// and reach it, all or nothing, when a written container is released.
#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::uint64_t maxFileSize = 0xFFFFFFFFu - EvtSrv_vst_rack_qx::EventHeaderSize;

// Closes the descriptor when the scope ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

unsigned int ProjectFile::readDiskFile(const char* path, std::unique_ptr<Data>& image) {
    image.reset();
    Descriptor file{::open(path, O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        return resultFromErrno(ContSrvResult_CannotOpen);
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        return resultFromErrno(ContSrvResult_CannotOpen);
    }
    if (!S_ISREG(status.st_mode)) {
        return ContSrvResult_IsDirectory;
    }
    if (static_cast<std::uint64_t>(status.st_size) > maxFileSize) {
        return ContSrvResult_BadFormat;
    }
    const auto size = static_cast<std::uint32_t>(status.st_size);
    auto bytes = std::make_unique<Data>(OpenMode_Read, size);
    unsigned char* out = bytes->getPayload();
    for (std::uint32_t done = 0; done < size;) {
        const ssize_t n = ::read(file.fd, out + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A file that shrank while being read is as short as what arrived.
            return n < 0 ? resultFromErrno(ContSrvResult_ReadError) : ContSrvResult_ReadError;
        }
        done += static_cast<std::uint32_t>(n);
    }
    image = std::move(bytes);
    return ContSrvResult_Success;
}

unsigned int ProjectFile::commitToDisk() {
    std::vector<char> temporary(diskPath.begin(), diskPath.end());
    for (char c : std::string(".XXXXXX")) {
        temporary.push_back(c);
    }
    temporary.push_back('\0');
    Descriptor file{::mkstemp(temporary.data())};
    if (file.fd < 0) {
        return resultFromErrno(ContSrvResult_CannotOpen);
    }
    // A replaced project keeps its permissions; a new one stays private to its owner.
    struct stat previous {};
    if (::stat(diskPath.c_str(), &previous) == 0) {
        ::fchmod(file.fd, previous.st_mode & 07777);
    }
    const unsigned char* bytes = data->getPayload();
    const std::uint32_t size = data->getPayloadLength();
    unsigned int result = ContSrvResult_Success;
    for (std::uint32_t done = 0; done < size && result == ContSrvResult_Success;) {
        const ssize_t n = ::write(file.fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            result = resultFromErrno(ContSrvResult_WriteError);
        } else {
            done += static_cast<std::uint32_t>(n);
        }
    }
    if (result == ContSrvResult_Success && ::fsync(file.fd) != 0) {
        result = resultFromErrno(ContSrvResult_WriteError);
    }
    const int closed = ::close(file.fd);
    file.fd = -1;
    if (result == ContSrvResult_Success && closed != 0) {
        result = resultFromErrno(ContSrvResult_WriteError);
    }
    if (result == ContSrvResult_Success && ::rename(temporary.data(), diskPath.c_str()) != 0) {
        result = resultFromErrno(ContSrvResult_RenameFailed);
    }
    if (result != ContSrvResult_Success) {
        ::unlink(temporary.data());
    }
    return result;
}

} // namespace ContSrv_vst_rack_qx
