#pragma once

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class StorageDeviceManager;

// Where the paths of the directory and project-file requests may lead: the storage directory
// and, through the links the device manager keeps in it, the media mounted on the system.
//
// A path is taken only when it is absolute, lies lexically inside the storage directory once
// its "." and ".." components are resolved, and every symbolic link on the way (the final one
// too, unless the request acts on the entry itself) ends inside the storage directory or inside
// the mount point of a known medium; a mount point counts only below the folder where the
// platform mounts media (StorageDevice::mMountRootPath). So a link on a medium or in a mounted
// share, or a device announced with an odd mount point, can never lead a request to the rest of
// the system.
class StorageArea {
public:
    // How the final component of a path is treated.
    enum class FinalComponent {
        Follow, // the request reads or writes through it (stat, listing, copy, open)
        Keep,   // the request changes the entry itself (create, remove, rename): never the top
    };

    // storageDirectory as the server keeps it (a trailing '/' is allowed); devices may be null.
    StorageArea(std::string const& storageDirectory, StorageDeviceManager const* devices);

    // out := the normalized path and 1 when the path may be used; 57 with out empty otherwise.
    // errno is 0 afterwards.
    unsigned int confine(char const* path, FinalComponent final, std::string& out) const;

    // The storage directory, normalized (no trailing '/').
    const std::string& getRoot() const { return root; }

private:
    // True when the deepest existing entry on the way to path resolves inside the area.
    bool resolvesInside(std::string path) const;
    // The real locations a resolved path may lie in.
    std::vector<std::string> realRoots() const;

    std::string root;
    StorageDeviceManager const* devices;
};

} // namespace ContSrv_vst_rack_qx
