#include "contsrv/storage/StorageDevice.h"
#include "contsrv/storage/StorageDeviceManager.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ContSrv_vst_rack_qx;
namespace fs = std::filesystem;

namespace {

TEST(StorageDeviceTest, DisplayNames) {
    struct Case {
        char const* mount;
        char const* type;
        char const* label;
        char const* shown;
    };
    const Case cases[] = {
        {"/media/sda1", "vfat", "BACKUP", "BACKUP_sda1"},
        {"/media/sda1", "vfat", "", "sda1"},
        {"/media/sda1", nullptr, "BACKUP", "unknown device (sda1)"},
        {"/media/sda1", "vfat", nullptr, "unknown device (sda1)"},
        {"/mnt/usb", "vfat", "BACKUP", "BACKUP_"},
        {"/mnt/usb", "vfat", "", ""},
        {"/mnt/usb", nullptr, nullptr, "unknown device ()"},
        {nullptr, nullptr, nullptr, "unknown device ()"},
        // Names from outside never carry a separator into the link name.
        {"/media/user/STICK", "vfat", "", "user_STICK"},
        {"/media/sda1", "vfat", "../../etc", ".._.._etc_sda1"},
        {"/media/sdb1", nullptr, nullptr, "unknown device (sdb1)"},
    };
    for (const Case& c : cases) {
        StorageDevice device("/dev/x", c.mount, c.type, c.label);
        EXPECT_EQ(device.getDisplayName(), c.shown) << (c.mount ? c.mount : "null");
    }
}

TEST(StorageDeviceTest, FileSystemsAndLabels) {
    EXPECT_EQ(StorageDevice("/dev/a", "/media/a", "vfat", "").getFileSystem(), 1u);
    EXPECT_EQ(StorageDevice("/dev/a", "/media/a", "iso9660", "").getFileSystem(), 2u);
    EXPECT_EQ(StorageDevice("/dev/a", "/media/a", "ext4", "").getFileSystem(), 0u);
    EXPECT_EQ(StorageDevice("/dev/a", "/media/a", nullptr, nullptr).getFileSystem(), 0u);

    StorageDevice unformatted("/dev/a", "/media/a", nullptr, nullptr);
    EXPECT_EQ(unformatted.setVolumeLabel("NEW"), 15u);
    EXPECT_EQ(unformatted.getDisplayName(), "unknown device (a)");
    StorageDevice formatted("/dev/a", "/media/a", "vfat", nullptr);
    EXPECT_EQ(formatted.setVolumeLabel("NEW"), 1u);
    EXPECT_EQ(formatted.getDisplayName(), "NEW_a");
}

TEST(StorageDeviceTest, HotplugLogLines) {
    using Record = StorageDeviceManager::DeviceConnectionRecord;
    struct Case {
        char const* line;
        Record record;
    };
    const Case cases[] = {
        {"connect,/dev/sda1,/media/sda1,vfat,BACKUP,",
         {true, "/dev/sda1", "/media/sda1", "vfat", "BACKUP"}},
        // Text after the last comma is no field.
        {"connect,/dev/sda1,/media/sda1,vfat,BACKUP",
         {true, "/dev/sda1", "/media/sda1", "vfat", ""}},
        {"connect,/dev/sdb1,/media/sdb1,,,", {true, "/dev/sdb1", "/media/sdb1", "", ""}},
        {"disconnect,/dev/sda1,", {false, "/dev/sda1", "", "", ""}},
        {"connect,/dev/sda1,/media/sda1,vfat,L,extra,more,",
         {true, "/dev/sda1", "/media/sda1", "vfat", "L"}},
        {"connect,", {}},
        {"", {}},
        {"CONNECT,/dev/sda1,", {false, "/dev/sda1", "", "", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> items;
        StorageDeviceManager::getHotplugLogLineItems(items, c.line);
        Record record;
        StorageDeviceManager::setConnectionRecordFromHotplugLogLineItems(record, items);
        EXPECT_EQ(record.connected, c.record.connected) << c.line;
        EXPECT_EQ(record.devicePath, c.record.devicePath) << c.line;
        EXPECT_EQ(record.mountPoint, c.record.mountPoint) << c.line;
        EXPECT_EQ(record.fileSystemType, c.record.fileSystemType) << c.line;
        EXPECT_EQ(record.volumeLabel, c.record.volumeLabel) << c.line;
    }
    StorageDeviceManager::DeviceConnectionRecord record;
    EXPECT_EQ(StorageDeviceManager::getConnectionRecordFromHotplugLog(record, nullptr), 15u);
}

// A manager over a storage folder of its own.
class StorageDeviceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/krqx-storage-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        base = folder;
        storage = base / "storage";
        fs::create_directory(storage);
        manager = std::make_unique<StorageDeviceManager>((storage.string() + "/").c_str());
    }
    void TearDown() override {
        manager.reset();
        fs::remove_all(base);
    }
    bool isLink(char const* name) { return fs::is_symlink(storage / name); }
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(storage)) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Applies log lines as the replay does.
    void replay(std::initializer_list<char const*> lines) {
        for (char const* line : lines) {
            std::vector<std::string> items;
            StorageDeviceManager::getHotplugLogLineItems(items, line);
            StorageDeviceManager::DeviceConnectionRecord record;
            StorageDeviceManager::setConnectionRecordFromHotplugLogLineItems(record, items);
            manager->applyConnectionRecord(record);
        }
    }

    fs::path base;
    fs::path storage;
    std::unique_ptr<StorageDeviceManager> manager;
};

TEST_F(StorageDeviceManagerTest, ReplayKeepsTheDevicesWhoseLastEventIsAnAttach) {
    replay({"connect,/dev/sda1,/media/sda1,vfat,BACKUP,", "disconnect,/dev/sda1,"});
    EXPECT_EQ(manager->getDevicesSum(), 0u);
    EXPECT_TRUE(entries().empty());

    replay({"connect,/dev/sda1,/media/sda1,vfat,BACKUP", "connect,/dev/sdb1,/media/sdb1,,,"});
    ASSERT_EQ(manager->getDevicesSum(), 2u);
    EXPECT_EQ(manager->getDevice(0u)->getDisplayName(), "sda1");
    EXPECT_EQ(fs::read_symlink(storage / "sda1"), "/media/sda1");
    // No file system, no link.
    EXPECT_EQ(manager->getDevice(1u)->getDisplayName(), "unknown device (sdb1)");
    EXPECT_EQ(entries(), std::vector<std::string>{"sda1"});
    EXPECT_EQ(manager->getDevice(2u), nullptr);
}

TEST_F(StorageDeviceManagerTest, AddReplaceRemoveAndRelabel) {
    EXPECT_EQ(manager->addDevice(nullptr, "/media/a", "vfat", "A"), 15u);
    EXPECT_EQ(manager->addDevice("/dev/a", nullptr, "vfat", "A"), 15u);
    EXPECT_EQ(manager->addDevice("/dev/a", "/media/a", "vfat", "OLD"), 1u);
    // The same device path replaces the entry and its link.
    EXPECT_EQ(manager->addDevice("/dev/a", "/media/a", "vfat", "NEW"), 1u);
    EXPECT_EQ(manager->getDevicesSum(), 1u);
    EXPECT_EQ(entries(), std::vector<std::string>{"NEW_a"});

    EXPECT_EQ(manager->changeVolumeLabel("/dev/a", "BACKUP"), 1u);
    EXPECT_EQ(entries(), std::vector<std::string>{"BACKUP_a"});
    EXPECT_NE(manager->getDeviceFromName("BACKUP_a"), nullptr);
    EXPECT_EQ(manager->changeVolumeLabel("/dev/none", "X"), 15u);

    manager->addDevice("/dev/b", "/media/b", nullptr, nullptr);
    EXPECT_EQ(manager->changeVolumeLabel("/dev/b", "X"), 15u);
    EXPECT_EQ(entries(), std::vector<std::string>{"BACKUP_a"});

    EXPECT_EQ(manager->removeDevice("/dev/a"), 1u);
    EXPECT_EQ(manager->removeDevice("/dev/a"), 15u);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(manager->getDevice(0u)->getDevicePath(), "/dev/b");
}

TEST_F(StorageDeviceManagerTest, DevicesSharingADisplayNameShareOneLink) {
    manager->addDevice("/dev/a", "/media/usb", "vfat", "");
    manager->addDevice("/dev/b", "/other/media/usb", "vfat", "");
    EXPECT_EQ(entries(), std::vector<std::string>{"usb"});
    manager->removeDevice("/dev/b");
    EXPECT_TRUE(entries().empty());
}

TEST_F(StorageDeviceManagerTest, LinksNeverLeaveTheStorageFolder) {
    // An empty display name would name the storage folder itself.
    manager->addDevice("/dev/b", "/mnt/x", "vfat", "");
    manager->removeDevice("/dev/b");
    ASSERT_TRUE(fs::is_directory(storage));

    // Mount points and labels that would name the folder itself, its parent or a subfolder.
    manager->addDevice("/dev/a", "/media/..", "vfat", "");
    manager->addDevice("/dev/b", "/mnt/x", "vfat", "");
    manager->addDevice("/dev/c", "/media/.", "vfat", "");
    manager->addDevice("/dev/d", "/media/user/STICK", "vfat", "");
    manager->addDevice("/dev/e", "/media/e", "vfat", "../../x");
    EXPECT_EQ(entries(), (std::vector<std::string>{".._.._x_e", "user_STICK"}));
    EXPECT_TRUE(fs::is_directory(storage));
    EXPECT_EQ(std::distance(fs::directory_iterator(base), fs::directory_iterator()), 1);

    // Removing them never touches the folder or what else lives in it.
    fs::create_directory(storage / "sdz1");
    manager->addDevice("/dev/z", "/media/sdz1", "vfat", "");
    manager->removeAllDevice();
    EXPECT_TRUE(fs::is_directory(storage));
    EXPECT_EQ(entries(), std::vector<std::string>{"sdz1"});
}

} // namespace
