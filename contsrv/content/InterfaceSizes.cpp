// Sizes of contents on the real file system.
#include "contsrv/content/ContentNaming.h"
#include "contsrv/content/Interface.h"
#include "contsrv/files/Utility.h"

#include <cerrno>
#include <dirent.h>
#include <memory>

namespace ContSrv_vst_rack_qx {

namespace {

// POSIX systems such as Linux count st_blocks in 512-byte units, whatever the preferred I/O size
// of the file system is.
constexpr unsigned long long blockSize = 512;

// Integer ceiling: 0 stays 0, 1 and 1024 bytes both give 1, and 1025 gives 2. The sum is taken in
// 64 bits and narrowed only at the end.
unsigned int kibRoundedUp(unsigned long long bytes) {
    return static_cast<unsigned int>((bytes + 1023) / 1024);
}

struct DirectoryCloser {
    // Runs on every way out of a scan, including the early returns; unique_ptr does not call it
    // for a null handle.
    void operator()(DIR* directory) const { ::closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

Directory openDirectory(const std::string& path) {
    Directory directory(::opendir(path.c_str()));
    if (!directory) {
        // Callers see the failure through the empty handle, so no stale error code is left behind
        // for later errno checks.
        errno = 0;
    }
    return directory;
}

bool isDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Replaces the first occurrence of from in path with to; false when there is none.
bool replaceFirst(std::string& path, const char* from, const char* to) {
    const std::string::size_type at = path.find(from);
    if (at == std::string::npos) {
        return false;
    }
    path.replace(at, std::char_traits<char>::length(from), to);
    return true;
}

} // namespace

unsigned long long Interface::getAlignmentFileSize(struct stat const& info) {
    // With the flag set, the allocated blocks count, so a sparse file can weigh less than its
    // length. Otherwise the length is rounded up to whole blocks: 513 bytes become (513 + 511) /
    // 512 * 512 = 1024.
    if (blockCountFlag) {
        return static_cast<unsigned long long>(info.st_blocks) * blockSize;
    }
    const auto bytes = static_cast<unsigned long long>(info.st_size);
    return (bytes + blockSize - 1) / blockSize * blockSize;
}

unsigned int Interface::getFileSize(char const* path) {
    struct stat info {};
    if (Utility_vst_rack_qx::stat(path, &info) != ContSrvResult_Success || !S_ISREG(info.st_mode)) {
        return 0;
    }
    return kibRoundedUp(getAlignmentFileSize(info));
}

// Walks the tree depth first and returns KiB. Every nested directory is rounded up on its own
// before it is added, so two subdirectories with one 512-byte file each give 2, not 1.
unsigned int Interface::getContentsFileSize(char const* directoryPath) {
    if (directoryPath == nullptr) {
        return 0;
    }
    const std::string base(directoryPath);
    struct stat info {};
    if (Utility_vst_rack_qx::stat(base.c_str(), &info) != ContSrvResult_Success ||
        !S_ISDIR(info.st_mode)) {
        return 0;
    }
    Directory directory = openDirectory(base);
    if (!directory) {
        return 0;
    }
    const std::string prefix = base.empty() || base.back() == '/' ? base : base + "/";
    unsigned long long bytes = 0;
    while (const dirent* entry = ::readdir(directory.get())) {
        // Without this skip the recursion would enter the same directory again through "." and
        // climb out of the tree through "..".
        if (isDotEntry(entry->d_name)) {
            continue;
        }
        const std::string path = prefix + entry->d_name;
        // Links are not followed: a link back up the tree must not make the scan endless.
        if (Utility_vst_rack_qx::lstat(path.c_str(), &info) != ContSrvResult_Success) {
            break;
        }
        if (S_ISREG(info.st_mode)) {
            bytes += getAlignmentFileSize(info);
        } else if (S_ISDIR(info.st_mode)) {
            bytes += static_cast<unsigned long long>(getContentsFileSize(path.c_str())) * 1024;
        }
    }
    errno = 0;
    return kibRoundedUp(bytes);
}

// The path is also an output: it keeps the last extension tried. A pattern "a.ptn" adds up a.ptn,
// a.pch and a.pmt and leaves "a.pmt" in path; a companion file that is absent adds 0.
unsigned int Interface::getContentSize(_ContType type, std::string& path) {
    unsigned int kib = getFileSize(path.c_str());
    if (type == ContType_Pattern) {
        if (replaceFirst(path, ".ptn", ".pch")) {
            kib += getFileSize(path.c_str());
        }
        // Works on the result of the replacement above, so the order matters. A path that came in
        // with ".pch" takes only this step.
        if (replaceFirst(path, ".pch", ".pmt")) {
            kib += getFileSize(path.c_str());
        }
    } else if (type == ContType_Song && replaceFirst(path, ".sng", ".smt")) {
        kib += getFileSize(path.c_str());
    }
    return kib;
}

unsigned int Interface::getContentsSize(_ContType type, std::string& directory) {
    const std::string prefix =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    const std::string table = prefix + configurationNameOf(type);
    const std::string data = prefix + subDirectoryNameOf(type);
    return getFileSize(table.c_str()) + getContentsFileSize(data.c_str());
}

unsigned int Interface::getFixedDataFileSize(_ContType type, std::string& directory) {
    const std::string prefix =
        (directory.empty() || directory.back() == '/' ? directory : directory + "/") +
        subDirectoryNameOf(type);
    const char* extension = dataFileExtensionOf(type);
    // An empty extension would be found in every name, so such a type has to leave before the
    // scan.
    if (extension[0] == '\0') {
        return 0;
    }
    Directory listing = openDirectory(prefix);
    if (!listing) {
        return 0;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        if (std::string(entry->d_name).find(extension) == std::string::npos) {
            continue;
        }
        struct stat info {};
        const std::string path = prefix + entry->d_name;
        if (Utility_vst_rack_qx::stat(path.c_str(), &info) == ContSrvResult_Success) {
            // The first matching entry that can be examined decides the result; sizes are not
            // added up here, and readdir promises no particular order.
            return kibRoundedUp(getAlignmentFileSize(info));
        }
    }
    return 0;
}

} // namespace ContSrv_vst_rack_qx
