#pragma once

#include "contsrv/content/ContSrvResult.h"

#include <string>
#include <sys/stat.h>

// The few real file-system calls of the content service. Every failure is reported as a
// _ContSrvResult through the service's error-number mapping, and errno is 0 afterwards.
namespace Utility_vst_rack_qx {

using ContSrv_vst_rack_qx::_ContSrvResult;

// Fills `info` as the system's stat does (links followed). One trailing '/' is dropped first, so
// "dir/" is examined as "dir" and "/" fails with ContSrvResult_NoSuchFile. Failure default:
// ContSrvResult_StatFailed.
_ContSrvResult stat(char const* path, struct stat* info);

// As stat without following a final symbolic link.
_ContSrvResult lstat(char const* path, struct stat* info);

// Removes a file, a symbolic link or an empty directory (one trailing '/' dropped). Failure
// default: 45.
_ContSrvResult remove(char const* path);

// Copies the bytes of `from` into `to` (created or truncated), then flushes the file system.
// Default 41 when a file cannot be opened, 42 when the source cannot be read, 44 when the
// destination cannot be written. A destination left incomplete by a failure stays.
_ContSrvResult copy(char const* from, char const* to);

// Creates a file with a unique name in the folder of `path` (the text before its last '/', or
// the current folder when there is none), owner read and write. On success `path` holds the new
// file's name and the open descriptor is returned, which the caller closes; -1 otherwise with
// `path` unchanged.
int mkstemp(std::string& path);

} // namespace Utility_vst_rack_qx
