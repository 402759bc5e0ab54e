/*
 * Keeps the list of attached media and the symbolic links that mirror it. The constructor replays
 * the hot-plug log line by line, and each record goes through the same addDevice and removeDevice
 * that later changes use. The list owns its devices through raw pointers: createDevice allocates,
 * addDevice stores, removeDevice and removeAllDevice delete. Because a link is found again by the
 * device's display name, it is removed before its device is deleted or renamed.
 */
#include "contsrv/storage/StorageDeviceManager.h"

#include "contsrv/files/OpenMode.h"
#include "contsrv/files/TextFile.h"
#include "contsrv/files/Utility.h"
#include "contsrv/storage/StorageDevice.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace ContSrv_vst_rack_qx {

std::string StorageDeviceManager::mUnformatDeviceName = "unformat device";
char const* const StorageDeviceManager::HotplugLogPath = "/tmp/cs-agent-log";

namespace {
constexpr unsigned int LogLineLimit = 255;
}

StorageDeviceManager::StorageDeviceManager(char const* storageDirectory)
    : storageDirectory(storageDirectory ? storageDirectory : "") {
    // Runs in the body because the replay already makes links and so needs storageDirectory set.
    addDeviceInHotplugLog();
}

StorageDeviceManager::~StorageDeviceManager() {
    removeAllDevice();
}

unsigned int StorageDeviceManager::addDevice(char const* devicePath, char const* mountPoint,
                                             char const* fileSystemType, char const* volumeLabel) {
    if (devicePath == nullptr) {
        return 15;
    }
    // An earlier device with this path goes first, together with its link, whose name may differ
    // from the new one. The replacement then joins the end of the list.
    if (getDevice(devicePath) != nullptr && removeDevice(devicePath) != 1) {
        return 15;
    }
    StorageDevice* device = createDevice(devicePath, mountPoint, fileSystemType, volumeLabel);
    if (device == nullptr) {
        return 15;
    }
    devices.push_back(device);
    if (device->getFileSystemType()) {
        makeSymbolicLinkToStorageDirectory(*device);
    }
    return 1;
}

unsigned int StorageDeviceManager::removeDevice(char const* devicePath) {
    const auto at = lookupDevicesByDevicePath(devices, devicePath);
    if (at == devices.end()) {
        return 15;
    }
    // Takes over the raw pointer so the device is freed on return, after its name has served to
    // find the link and its entry has left the list.
    std::unique_ptr<StorageDevice> device(*at);
    if (device->getFileSystemType()) {
        removeSymbolicLinkOfStorageDirectory(*device);
    }
    devices.erase(at);
    return 1;
}

void StorageDeviceManager::removeAllDevice() {
    for (StorageDevice* device : devices) {
        removeSymbolicLinkOfStorageDirectory(*device);
        delete device;
    }
    devices.clear();
}

unsigned int StorageDeviceManager::changeVolumeLabel(char const* devicePath, char const* label) {
    StorageDevice* device = getDevice(devicePath);
    if (device == nullptr) {
        return 15;
    }
    // Has to come before setVolumeLabel, which overwrites the display name: going from "USB_sda1"
    // to "MUSIC_sda1", the old link could not be found afterwards.
    removeSymbolicLinkOfStorageDirectory(*device);
    const unsigned int result = device->setVolumeLabel(label);
    if (result != 1) {
        return result;
    }
    makeSymbolicLinkToStorageDirectory(*device);
    return 1;
}

StorageDevice* StorageDeviceManager::getDevice(char const* devicePath) const {
    const auto at = lookupDevicesByDevicePath(devices, devicePath);
    return at == devices.end() ? nullptr : *at;
}

StorageDevice* StorageDeviceManager::getDevice(unsigned int index) const {
    return index < devices.size() ? devices[index] : nullptr;
}

StorageDevice* StorageDeviceManager::getDeviceFromName(char const* displayName) const {
    const auto at = lookupDevicesByName(devices, displayName);
    return at == devices.end() ? nullptr : *at;
}

StorageDeviceManager::DeviceList::const_iterator
StorageDeviceManager::lookupDevicesByDevicePath(DeviceList const& list, char const* devicePath) {
    if (devicePath == nullptr) {
        return list.end();
    }
    return std::find_if(list.begin(), list.end(), [devicePath](StorageDevice* device) {
        return device != nullptr && device->getDevicePath() == devicePath;
    });
}

StorageDeviceManager::DeviceList::const_iterator
StorageDeviceManager::lookupDevicesByName(DeviceList const& list, char const* displayName) {
    if (displayName == nullptr) {
        return list.end();
    }
    // Display names need not be unique: with the same label, "/media/a/b" and "/media/a_b" both
    // end in "a_b". The device nearer the front of the list wins.
    return std::find_if(list.begin(), list.end(), [displayName](StorageDevice* device) {
        return device != nullptr && device->getDisplayName() == displayName;
    });
}

StorageDevice* StorageDeviceManager::createDevice(char const* devicePath, char const* mountPoint,
                                                  char const* fileSystemType,
                                                  char const* volumeLabel) {
    if (devicePath == nullptr || mountPoint == nullptr) {
        return nullptr;
    }
    return new StorageDevice(devicePath, mountPoint, fileSystemType, volumeLabel);
}

void StorageDeviceManager::makeSymbolicLinkToStorageDirectory(StorageDevice const& device) {
    if (!device.getMountPoint() || !StorageDevice::isSafeEntryName(device.getDisplayName())) {
        return;
    }
    // Plain concatenation, so the directory has to bring its own trailing '/'.
    const std::string link = storageDirectory + device.getDisplayName();
    // symlink does not replace an existing entry; it fails and leaves that entry alone. The device
    // stays in the list without a link, and errno is reset so that no later check takes up this
    // failure.
    if (::symlink(device.getMountPoint()->c_str(), link.c_str()) != 0) {
        errno = 0;
    }
}

void StorageDeviceManager::removeSymbolicLinkOfStorageDirectory(StorageDevice const& device) {
    // An unsafe name could name the storage directory itself or a folder above it.
    if (!StorageDevice::isSafeEntryName(device.getDisplayName())) {
        return;
    }
    const std::string link = storageDirectory + device.getDisplayName();
    // Only a link is ours to remove; a file or folder of that name belongs to someone else.
    struct stat info {};
    // lstat looks at the link itself. stat would follow it to the mounted folder, so S_ISLNK would
    // never hold, and a link whose target has gone would be missed.
    if (::lstat(link.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        errno = 0;
        return;
    }
    Utility_vst_rack_qx::remove(link.c_str());
}

void StorageDeviceManager::addDeviceInHotplugLog() {
    TextFile file(HotplugLogPath, OpenMode_Read);
    DeviceConnectionRecord record;
    // Records are applied in log order, so a connect followed by a disconnect of the same path
    // leaves nothing behind. The first failed read ends the replay.
    while (getConnectionRecordFromHotplugLog(record, &file) == 1) {
        applyConnectionRecord(record);
    }
}

void StorageDeviceManager::applyConnectionRecord(DeviceConnectionRecord const& record) {
    if (!record.connected) {
        removeDevice(record.devicePath.c_str());
    } else if (!record.fileSystemType.empty()) {
        addDevice(record.devicePath.c_str(), record.mountPoint.c_str(),
                  record.fileSystemType.c_str(), record.volumeLabel.c_str());
    } else {
        // Null and not an empty string: an empty type would count as present and the medium would
        // get a link.
        addDevice(record.devicePath.c_str(), record.mountPoint.c_str(), nullptr, nullptr);
    }
}

unsigned int StorageDeviceManager::getConnectionRecordFromHotplugLog(DeviceConnectionRecord& record,
                                                                     TextFile* file) {
    record = DeviceConnectionRecord{};
    if (file == nullptr) {
        return 15;
    }
    char line[LogLineLimit + 1] = {};
    if (file->fgetc(line, sizeof line) == nullptr || file->getResult() != 1) {
        return 15;
    }
    std::vector<std::string> items;
    getHotplugLogLineItems(items, line);
    setConnectionRecordFromHotplugLogLineItems(record, items);
    return 1;
}

void StorageDeviceManager::getHotplugLogLineItems(std::vector<std::string>& items,
                                                  std::string const& line) {
    std::string::size_type start = 0;
    // For "connect,/dev/sda1,/media/sda1,vfat,USB," the cuts give five items. Two commas in a row
    // give an empty item, which keeps later fields in their places.
    for (auto comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        items.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

void StorageDeviceManager::setConnectionRecordFromHotplugLogLineItems(
    DeviceConnectionRecord& record, std::vector<std::string> const& items) {
    if (items.size() < 2) {
        return;
    }
    record.connected = items[0] == "connect";
    record.devicePath = items[1];
    std::string* const rest[] = {&record.mountPoint, &record.fileSystemType, &record.volumeLabel};
    // With four items, i = 0 and 1 fill mount point and type, then 2 + 2 < 4 fails and the label
    // stays empty. Items past the fifth are ignored.
    for (std::size_t i = 0; i < 3 && i + 2 < items.size(); ++i) {
        *rest[i] = items[i + 2];
    }
}

} // namespace ContSrv_vst_rack_qx
