#include "contsrv/content/ContSrvResult.h"

#include <cerrno>

namespace ContSrv_vst_rack_qx {

namespace {
struct ErrnoResult {
    int error;
    _ContSrvResult result;
};

constexpr ErrnoResult errnoResults[] = {
    {EPERM, ContSrvResult_PermissionDenied},   {EACCES, ContSrvResult_PermissionDenied},
    {ENOENT, ContSrvResult_NoSuchFile},        {EIO, ContSrvResult_IoError},
    {EBADF, ContSrvResult_InvalidArgument},    {EINVAL, ContSrvResult_InvalidArgument},
    {EEXIST, ContSrvResult_AlreadyExists},     {ENOTEMPTY, ContSrvResult_AlreadyExists},
    {ENOTDIR, ContSrvResult_NotDirectory},     {EISDIR, ContSrvResult_IsDirectory},
    {ENOSPC, ContSrvResult_NoSpace},           {EROFS, ContSrvResult_ReadOnlyFileSystem},
    {ENAMETOOLONG, ContSrvResult_NameTooLong},
};
} // namespace

_ContSrvResult resultFromErrno(_ContSrvResult fallback) {
    const int error = errno;
    errno = 0;
    for (const ErrnoResult& entry : errnoResults) {
        if (entry.error == error) {
            return entry.result;
        }
    }
    return fallback;
}

} // namespace ContSrv_vst_rack_qx
