// Directory wipes on the file system. Entries are examined without following symbolic links:
// a link is removed as itself, so a wipe never reaches outside the directory it was given.
#include "contsrv/files/Utility.h"
#include "contsrv/server/Server.h"

#include <cerrno>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace ContSrv_vst_rack_qx {

namespace {

enum class SubdirectoryRule : unsigned char { Empty, EmptyAndRemove };

// True for a name without extension, such as the temporary files of Utility::mkstemp.
bool hasNoExtension(std::string const& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && slash > dot);
}

// Removes the entries of an open directory; files only when removable says so. The first
// failure is returned, else 1.
template <typename Removable>
unsigned int wipeEntries(DIR* folder, std::string const& directory, SubdirectoryRule rule,
                         bool recursive, Removable removable) {
    // The listing is taken first, so that removals do not disturb the walk.
    std::vector<std::string> names;
    while (const dirent* item = ::readdir(folder)) {
        const std::string name = item->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    for (std::string const& name : names) {
        const std::string path = directory + name;
        struct stat info {};
        unsigned int result = Utility_vst_rack_qx::lstat(path.c_str(), &info);
        if (result != ContSrvResult_Success) {
            return result;
        }
        if (S_ISDIR(info.st_mode)) {
            if (!recursive) {
                continue;
            }
            errno = 0;
            DIR* inner = ::opendir(path.c_str());
            if (inner == nullptr) {
                return resultFromErrno(ContSrvResult_CannotOpen);
            }
            result = wipeEntries(inner, path + "/", SubdirectoryRule::Empty, true, removable);
            ::closedir(inner);
            if (result == ContSrvResult_Success && rule == SubdirectoryRule::EmptyAndRemove) {
                result = Utility_vst_rack_qx::remove(path.c_str());
            }
        } else if (removable(path)) {
            result = Utility_vst_rack_qx::remove(path.c_str());
        }
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

DIR* openForWipe(std::string const& directory, unsigned int& result) {
    errno = 0;
    DIR* folder = ::opendir(directory.c_str());
    result = folder != nullptr
                 ? static_cast<unsigned int>(ContSrvResult_Success)
                 : static_cast<unsigned int>(resultFromErrno(ContSrvResult_CannotOpen));
    return folder;
}

} // namespace

unsigned int Server::removeAll(std::string const& directory) {
    unsigned int result = ContSrvResult_Success;
    DIR* folder = openForWipe(directory, result);
    if (folder == nullptr) {
        return result;
    }
    struct stat info {};
    result = Utility_vst_rack_qx::stat(directory.c_str(), &info);
    if (result == ContSrvResult_Success) {
        // A file system that reports no allocated blocks: sizes count blocks from now on.
        if (info.st_blocks == 0) {
            setBlockCountFlag(true);
        }
        result = wipeEntries(folder, directory, SubdirectoryRule::EmptyAndRemove, true,
                             [](std::string const&) { return true; });
    }
    ::closedir(folder);
    return result;
}

unsigned int Server::removeAllFile(std::string const& directory, bool recursive) {
    unsigned int result = ContSrvResult_Success;
    DIR* folder = openForWipe(directory, result);
    if (folder == nullptr) {
        return result;
    }
    result = wipeEntries(folder, directory, SubdirectoryRule::Empty, recursive,
                         [](std::string const&) { return true; });
    ::closedir(folder);
    return result;
}

unsigned int Server::removeTemporaryFile(std::string const& directory, bool recursive) {
    unsigned int result = ContSrvResult_Success;
    DIR* folder = openForWipe(directory, result);
    if (folder == nullptr) {
        return result;
    }
    result = wipeEntries(folder, directory, SubdirectoryRule::Empty, recursive, &hasNoExtension);
    ::closedir(folder);
    return result;
}

} // namespace ContSrv_vst_rack_qx
