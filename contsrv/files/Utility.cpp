#include "contsrv/files/Utility.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace Utility_vst_rack_qx {

using namespace ContSrv_vst_rack_qx;

namespace {

// A directory given as "dir/" is examined as "dir"; only one slash is dropped.
std::string withoutTrailingSlash(char const* path) {
    std::string result(path != nullptr ? path : "");
    if (!result.empty() && result.back() == '/') {
        result.pop_back();
    }
    return result;
}

_ContSrvResult statWith(int (*call)(const char*, struct stat*), char const* path,
                        struct stat* info) {
    if (path == nullptr || info == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    const std::string name = withoutTrailingSlash(path);
    errno = 0;
    if (call(name.c_str(), info) != 0) {
        return resultFromErrno(ContSrvResult_StatFailed);
    }
    return ContSrvResult_Success;
}

} // namespace

_ContSrvResult stat(char const* path, struct stat* info) {
    return statWith(::stat, path, info);
}

_ContSrvResult lstat(char const* path, struct stat* info) {
    return statWith(::lstat, path, info);
}

_ContSrvResult remove(char const* path) {
    if (path == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    const std::string name = withoutTrailingSlash(path);
    errno = 0;
    if (std::remove(name.c_str()) != 0) {
        return resultFromErrno(ContSrvResult_RemoveFailed);
    }
    return ContSrvResult_Success;
}

_ContSrvResult copy(char const* from, char const* to) {
    if (from == nullptr || to == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    errno = 0;
    std::FILE* source = std::fopen(from, "rb");
    if (source == nullptr) {
        return resultFromErrno(ContSrvResult_CannotOpen);
    }
    std::FILE* destination = std::fopen(to, "wb");
    if (destination == nullptr) {
        const _ContSrvResult result = resultFromErrno(ContSrvResult_CannotOpen);
        std::fclose(source);
        return result;
    }
    _ContSrvResult result = ContSrvResult_Success;
    char buffer[4096];
    while (result == ContSrvResult_Success) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, source);
        if (got > 0 && std::fwrite(buffer, 1, got, destination) < got) {
            result = resultFromErrno(ContSrvResult_WriteError);
        } else if (got < sizeof buffer) {
            // A short read is either the end of the source or a read error; a read error must
            // end the copy rather than be retried forever.
            if (std::ferror(source)) {
                result = resultFromErrno(ContSrvResult_ReadError);
            }
            break;
        }
    }
    // Buffered bytes may only fail to reach the disk when the stream is closed.
    if (std::fclose(destination) != 0 && result == ContSrvResult_Success) {
        result = resultFromErrno(ContSrvResult_WriteError);
    }
    std::fclose(source);
    ::sync();
    errno = 0;
    return result;
}

int mkstemp(std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    // Without a folder part the file is made in the current folder, never in the root.
    std::string pattern =
        slash == std::string::npos ? std::string("XXXXXX") : path.substr(0, slash) + "/XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    errno = 0;
    const int descriptor = ::mkstemp(buffer.data());
    if (descriptor < 0) {
        errno = 0;
        return -1;
    }
    path.assign(buffer.data());
    return descriptor;
}

} // namespace Utility_vst_rack_qx
