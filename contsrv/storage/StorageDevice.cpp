/*
 * Holds the facts about one medium and derives from them the name it is shown and linked under.
 * The constructor turns null texts into absent values and builds the name at once; later only
 * setVolumeLabel rebuilds it. Both forms of the name take their last part from the mount point and
 * finish in flattenSeparators, so the stored name has no '/' or NUL whatever the label holds.
 */
#include "contsrv/storage/StorageDevice.h"

#include <algorithm>

namespace ContSrv_vst_rack_qx {

// Read whenever a name is built, so a change reaches names built afterwards and leaves stored ones
// alone.
std::string StorageDevice::mMountRootPath = "/media/";

namespace {

std::optional<std::string> optionalText(char const* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string(text);
}

// A mount point such as /media/user/LABEL would otherwise put the link one folder down.
void flattenSeparators(std::string& name) {
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '_');
}

} // namespace

StorageDevice::StorageDevice(char const* devicePath, char const* mountPoint,
                             char const* fileSystemType, char const* volumeLabel)
    : devicePath(devicePath ? devicePath : ""), mountPoint(optionalText(mountPoint)),
      fileSystemType(optionalText(fileSystemType)), volumeLabel(optionalText(volumeLabel)) {
    buildDisplayName();
}

StorageDevice::~StorageDevice() = default;

void StorageDevice::buildDisplayName() {
    // A present but empty label is enough for the mounted form; a file system with no label at all
    // still gets the unknown form.
    if (fileSystemType && volumeLabel) {
        makeMountedDeviceName(displayName);
    } else {
        makeUnmountedDeviceName(displayName);
    }
}

void StorageDevice::makeMountedDeviceName(std::string& out) const {
    out.clear();
    appendVolumeLabel(out);
    appendYoungestChildOfMountPoint(out);
    flattenSeparators(out);
}

void StorageDevice::makeUnmountedDeviceName(std::string& out) const {
    out = "unknown device (";
    appendYoungestChildOfMountPoint(out);
    out += ")";
    flattenSeparators(out);
}

unsigned int StorageDevice::getFileSystem() const {
    if (!fileSystemType) {
        return 0;
    }
    if (*fileSystemType == "vfat") {
        return 1;
    }
    if (*fileSystemType == "iso9660") {
        return 2;
    }
    return 0;
}

unsigned int StorageDevice::setVolumeLabel(char const* label) {
    if (!fileSystemType) {
        return 15;
    }
    volumeLabel = std::string(label ? label : "");
    makeMountedDeviceName(displayName);
    return 1;
}

void StorageDevice::appendVolumeLabel(std::string& out) const {
    if (volumeLabel && !volumeLabel->empty()) {
        // This assigns and does not append, so it has to run before the mount point part is added.
        out = *volumeLabel + "_";
    }
}

void StorageDevice::appendYoungestChildOfMountPoint(std::string& out) const {
    if (!mountPoint) {
        return;
    }
    const auto at = mountPoint->find(mMountRootPath);
    if (at != std::string::npos) {
        // With "/media/" as root, "/media/sda1" is found at 0 and cut at 7, which adds "sda1";
        // after the label "USB" the name is "USB_sda1".
        out += mountPoint->substr(at + mMountRootPath.size());
    }
}

bool StorageDevice::isSafeEntryName(std::string const& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace ContSrv_vst_rack_qx
