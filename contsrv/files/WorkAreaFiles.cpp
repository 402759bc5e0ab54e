#include "contsrv/files/WorkAreaFiles.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/File.h"
#include "contsrv/files/Utility.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace ContSrv_vst_rack_qx {

namespace {

bool storeHoldsUnder(std::string const& directory) {
    File::StoreLock hold;
    auto holds = [&directory](auto const& files) {
        auto it = files.lower_bound(directory);
        return it != files.end() && it->first.compare(0, directory.size(), directory) == 0;
    };
    return holds(File::virtualFiles()) || holds(File::virtualFixedFiles());
}

void listStore(std::string const& directory, std::vector<WorkAreaFiles::Entry>& entries) {
    File::StoreLock hold;
    auto add = [&](auto const& files) {
        for (auto it = files.lower_bound(directory);
             it != files.end() && it->first.compare(0, directory.size(), directory) == 0; ++it) {
            std::string rest = it->first.substr(directory.size());
            WorkAreaFiles::Entry entry;
            if (const auto slash = rest.find('/'); slash != std::string::npos) {
                rest.resize(slash);
                entry.kind = WorkAreaFiles::Kind::Directory;
            }
            entry.name = rest;
            const bool listed =
                std::any_of(entries.begin(), entries.end(),
                            [&rest](WorkAreaFiles::Entry const& e) { return e.name == rest; });
            if (!rest.empty() && !listed) {
                entries.push_back(std::move(entry));
            }
        }
    };
    add(File::virtualFiles());
    add(File::virtualFixedFiles());
}

// The store removes every name with a given prefix for a name ending in '*'; such a name is
// never taken as one file here.
bool storeHolds(std::string const& name) {
    return !name.empty() && name.back() != '*' && File::exists(name.c_str());
}

} // namespace

unsigned int WorkAreaFiles::list(std::string const& directory, std::vector<Entry>& entries) {
    const bool inStore = storeHoldsUnder(directory);
    listStore(directory, entries);
    errno = 0;
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) {
        const unsigned int failure = resultFromErrno(ContSrvResult_CannotOpen);
        return inStore ? static_cast<unsigned int>(ContSrvResult_Success) : failure;
    }
    while (const dirent* item = ::readdir(folder)) {
        const std::string name = item->d_name;
        if (name == "." || name == ".." ||
            std::any_of(entries.begin(), entries.end(),
                        [&name](Entry const& e) { return e.name == name; })) {
            continue;
        }
        Entry entry;
        entry.name = name;
        struct stat info {};
        entry.examined = Utility_vst_rack_qx::stat((directory + name).c_str(), &info);
        if (entry.examined == ContSrvResult_Success) {
            entry.kind = S_ISDIR(info.st_mode)   ? Kind::Directory
                         : S_ISREG(info.st_mode) ? Kind::File
                                                 : Kind::Other;
        }
        entries.push_back(std::move(entry));
        if (entries.back().examined != ContSrvResult_Success) {
            break;
        }
    }
    ::closedir(folder);
    errno = 0;
    return ContSrvResult_Success;
}

unsigned int WorkAreaFiles::move(std::string const& from, std::string const& to) {
    const bool stored = storeHolds(from) && (to.empty() || to.back() != '*');
    if (stored) {
        if (storeHolds(to)) {
            File::remove(to.c_str());
        }
        File::rename(from.c_str(), to.c_str());
    }
    errno = 0;
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        return ContSrvResult_Success;
    }
    // A file on disk whose target folder (an undo folder) does not exist yet: make it once.
    struct stat source {};
    const auto slash = to.rfind('/');
    if (errno == ENOENT && ::lstat(from.c_str(), &source) == 0 && slash != std::string::npos &&
        slash > 0 && ::mkdir(to.substr(0, slash).c_str(), 0777) == 0) {
        errno = 0;
        if (std::rename(from.c_str(), to.c_str()) == 0) {
            return ContSrvResult_Success;
        }
    }
    const unsigned int failure = resultFromErrno(ContSrvResult_RenameFailed);
    return stored ? static_cast<unsigned int>(ContSrvResult_Success) : failure;
}

unsigned int WorkAreaFiles::remove(std::string const& path) {
    const bool stored = storeHolds(path);
    if (stored) {
        File::remove(path.c_str());
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        const unsigned int failure = resultFromErrno(ContSrvResult_RemoveFailed);
        return stored ? static_cast<unsigned int>(ContSrvResult_Success) : failure;
    }
    const unsigned int result = Utility_vst_rack_qx::remove(path.c_str());
    return stored ? static_cast<unsigned int>(ContSrvResult_Success) : result;
}

} // namespace ContSrv_vst_rack_qx
