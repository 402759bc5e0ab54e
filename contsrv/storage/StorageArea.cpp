#include "contsrv/storage/StorageArea.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/storage/StorageDevice.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "contsrv/storage/StoragePath.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace ContSrv_vst_rack_qx {

namespace {

std::string parentOf(std::string const& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

// The real path of an existing entry; empty when it cannot be resolved.
std::string realPath(std::string const& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

} // namespace

StorageArea::StorageArea(std::string const& storageDirectory, StorageDeviceManager const* devices)
    : root(storageDirectory.empty() ? std::string()
                                    : StoragePath::normalize(storageDirectory, "/")),
      devices(devices) {}

unsigned int StorageArea::confine(char const* path, FinalComponent final, std::string& out) const {
    out.clear();
    errno = 0;
    // A relative path would depend on the process's working folder.
    if (path == nullptr || path[0] != '/' || root.empty()) {
        return ContSrvResult_IsDirectory;
    }
    const std::string normalized = StoragePath::normalize(path, "/");
    if (!StoragePath::isWithin(normalized, root) ||
        (final == FinalComponent::Keep && normalized == root)) {
        return ContSrvResult_IsDirectory;
    }
    const bool inside =
        resolvesInside(final == FinalComponent::Follow ? normalized : parentOf(normalized));
    errno = 0;
    if (!inside) {
        return ContSrvResult_IsDirectory;
    }
    out = normalized;
    return ContSrvResult_Success;
}

bool StorageArea::resolvesInside(std::string path) const {
    // Entries that do not exist yet cannot lead anywhere; the deepest one that exists decides,
    // and resolving it follows every link on the way.
    struct stat info {};
    while (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            return false;
        }
        if (path == root) {
            return true;
        }
        path = parentOf(path);
    }
    const std::string real = realPath(path);
    if (real.empty()) {
        return false;
    }
    const std::vector<std::string> allowed = realRoots();
    return std::any_of(allowed.begin(), allowed.end(), [&real](std::string const& top) {
        return StoragePath::isWithin(real, top);
    });
}

std::vector<std::string> StorageArea::realRoots() const {
    std::vector<std::string> roots;
    if (std::string real = realPath(root); !real.empty()) {
        roots.push_back(std::move(real));
    }
    if (devices == nullptr) {
        return roots;
    }
    // Only media with a file system have a link in the storage directory, and a medium counts
    // only where the platform mounts media: a mount point named in a request cannot open up
    // the rest of the system.
    const std::string mediaRoot = realPath(StorageDevice::mMountRootPath);
    for (unsigned int i = 0; StorageDevice* device = devices->getDevice(i); ++i) {
        if (mediaRoot.empty() || !device->getFileSystemType() || !device->getMountPoint()) {
            continue;
        }
        std::string real = realPath(*device->getMountPoint());
        if (!real.empty() && real != mediaRoot && StoragePath::isWithin(real, mediaRoot)) {
            roots.push_back(std::move(real));
        }
    }
    return roots;
}

} // namespace ContSrv_vst_rack_qx
