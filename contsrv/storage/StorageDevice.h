#pragma once

#include <optional>
#include <string>

namespace ContSrv_vst_rack_qx {

// One removable medium attached to the file system, known by its device path. Its display name
// is what the user sees and the name of its link in the storage directory: the volume label and
// "_" (when a label is set) followed by the part of the mount point after "/media/" (mounted
// form, with a file-system type and a label), or "unknown device (...)" around that part.
//
// Labels and mount points come from outside. A display name never holds '/' (replaced by '_'),
// so its link always lands directly in the storage directory.
class StorageDevice {
public:
    // The directory under which the platform mounts removable media.
    static std::string mMountRootPath;

    // Each argument may be null (absent).
    StorageDevice(char const* devicePath, char const* mountPoint, char const* fileSystemType,
                  char const* volumeLabel);
    virtual ~StorageDevice();

    void makeMountedDeviceName(std::string& out) const;
    void makeUnmountedDeviceName(std::string& out) const;
    // 0 none or other, 1 "vfat", 2 "iso9660".
    unsigned int getFileSystem() const;
    // 15 when the device has no file-system type; else stores the label, rebuilds the display
    // name in the mounted form and answers ContSrvResult_Success.
    unsigned int setVolumeLabel(char const* label);
    // out := label + "_" when a non-empty label is set; otherwise out is unchanged.
    void appendVolumeLabel(std::string& out) const;
    // Appends the part of the mount point after the first "/media/" (nothing without one).
    void appendYoungestChildOfMountPoint(std::string& out) const;

    const std::string& getDisplayName() const { return displayName; }
    const std::string& getDevicePath() const { return devicePath; }
    const std::optional<std::string>& getMountPoint() const { return mountPoint; }
    const std::optional<std::string>& getFileSystemType() const { return fileSystemType; }
    const std::optional<std::string>& getVolumeLabel() const { return volumeLabel; }

    // True when name can name an entry of a directory: not empty, not "." or "..", and
    // without '/' or NUL.
    static bool isSafeEntryName(std::string const& name);

private:
    void buildDisplayName();

    std::string displayName;
    std::string devicePath;
    std::optional<std::string> mountPoint;
    std::optional<std::string> fileSystemType;
    std::optional<std::string> volumeLabel;
};

} // namespace ContSrv_vst_rack_qx
