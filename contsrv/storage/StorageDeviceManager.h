#pragma once

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class StorageDevice;
class TextFile;

// The removable media attached to the file system, in order of attachment, each with a symbolic
// link named after its display name in the storage directory (only for media with a file
// system). At construction the hot-plug log is replayed to learn the media attached already;
// later changes come through addDevice, removeDevice and changeVolumeLabel. Results are 1 or 15.
// No lock of its own: the content server serialises its use.
//
// A link is made or removed only under a display name that names an entry of the storage
// directory itself (not empty, ".", ".." or holding '/'), so a label or mount point from outside
// never reaches a path beyond it.
class StorageDeviceManager {
public:
    // Shown for a medium without a usable file system; exported for the clients.
    static std::string mUnformatDeviceName;
    // Where the platform's hot-plug agent writes its log.
    static char const* const HotplugLogPath;

    // One line of the hot-plug log.
    struct DeviceConnectionRecord {
        bool connected = false;
        std::string devicePath;
        std::string mountPoint;
        std::string fileSystemType;
        std::string volumeLabel;
    };

    // storageDirectory ends with "/". Replays the hot-plug log.
    explicit StorageDeviceManager(char const* storageDirectory);
    // Removes every link and device.
    virtual ~StorageDeviceManager();
    StorageDeviceManager(const StorageDeviceManager&) = delete;
    StorageDeviceManager& operator=(const StorageDeviceManager&) = delete;

    // Adds (or replaces) the device with that path; 15 without device path or mount point.
    unsigned int addDevice(char const* devicePath, char const* mountPoint,
                           char const* fileSystemType, char const* volumeLabel);
    unsigned int removeDevice(char const* devicePath);
    void removeAllDevice();
    // Renames the device's link after its new label; 15 for an unknown device or one without
    // a file-system type (it then has no link).
    unsigned int changeVolumeLabel(char const* devicePath, char const* label);

    StorageDevice* getDevice(char const* devicePath) const;
    StorageDevice* getDevice(unsigned int index) const;
    StorageDevice* getDeviceFromName(char const* displayName) const;
    unsigned int getDevicesSum() const { return static_cast<unsigned int>(devices.size()); }

    using DeviceList = std::vector<StorageDevice*>;
    // Position of the first device with that path (or display name); the end when none.
    static DeviceList::const_iterator lookupDevicesByDevicePath(DeviceList const& list,
                                                                char const* devicePath);
    static DeviceList::const_iterator lookupDevicesByName(DeviceList const& list,
                                                          char const* displayName);
    // A new device not in the list; null without device path or mount point.
    static StorageDevice* createDevice(char const* devicePath, char const* mountPoint,
                                       char const* fileSystemType, char const* volumeLabel);

    void makeSymbolicLinkToStorageDirectory(StorageDevice const& device);
    void removeSymbolicLinkOfStorageDirectory(StorageDevice const& device);

    // Replays the hot-plug log (nothing when it cannot be read).
    void addDeviceInHotplugLog();
    // Applies one record as the replay does: attach (with or without file system) or detach.
    void applyConnectionRecord(DeviceConnectionRecord const& record);
    // Reads the next line of the log into record (cleared first); 15 without file or line.
    static unsigned int getConnectionRecordFromHotplugLog(DeviceConnectionRecord& record,
                                                          TextFile* file);
    // Splits a line into its comma-terminated fields; text after the last comma is dropped.
    static void getHotplugLogLineItems(std::vector<std::string>& items, std::string const& line);
    // Fills record from the fields; fewer than two leave it cleared.
    static void setConnectionRecordFromHotplugLogLineItems(DeviceConnectionRecord& record,
                                                           std::vector<std::string> const& items);

    const std::string& getStorageDirectory() const { return storageDirectory; }

private:
    DeviceList devices;
    std::string storageDirectory;
};

} // namespace ContSrv_vst_rack_qx
