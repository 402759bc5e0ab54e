#include "contsrv/tests/support/StorageTestSupport.h"

#include "contsrv/storage/StorageArea.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "contsrv/storage/StoragePath.h"

#include <cerrno>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
namespace fs = std::filesystem;

namespace {

TEST(StoragePathTest, NormalizeResolvesComponentsInOrder) {
    const struct {
        char const* path;
        char const* base;
        char const* expected;
    } cases[] = {
        {"usb/../a//b/./c/", "/s/contents/storage/", "/s/contents/storage/a/b/c"},
        {"/x/y/", "/ignored", "/x/y"},
        {"a", "/s", "/s/a"},
        // "." before ".." must not swallow a real component.
        {"a/./../b", "/s", "/s/b"},
        {"./../../..", "/s/t", "/"},
        {"/../../etc", "/s", "/etc"},
        {"", "/s/t/", "/s/t"},
        {"...", "/s", "/s/..."},
        {"/", "/s", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoragePath::normalize(c.path, c.base), c.expected) << c.path << " in " << c.base;
    }
    EXPECT_TRUE(StoragePath::isWithin("/s/storage", "/s/storage"));
    EXPECT_TRUE(StoragePath::isWithin("/s/storage/a", "/s/storage"));
    EXPECT_FALSE(StoragePath::isWithin("/s/storagex", "/s/storage"));
    EXPECT_FALSE(StoragePath::isWithin("/s", "/s/storage"));
    EXPECT_FALSE(StoragePath::isWithin("/s", ""));
}

class StorageAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folders.media / "sda1");
        fs::create_directories(folders.media / "sdb1");
        fs::create_directories(folders.storage / "sub");
        StorageFolders::write(folders.storage / "sub" / "file.h4a");
        StorageFolders::write(folders.outside / "secret");
        fs::create_directory_symlink(folders.outside, folders.storage / "escape");
        fs::create_directory_symlink(folders.media / "sdb1", folders.storage / "stray");
        fs::create_symlink(folders.base / "nothing-here", folders.storage / "dangling");
        fs::create_directory_symlink(folders.outside, folders.media / "sda1" / "out");
        fs::create_directory_symlink(folders.storage / "sub", folders.media / "sda1" / "back");
        devices = std::make_unique<StorageDeviceManager>(folders.storageDirectory().c_str());
        const std::string mount = (folders.media / "sda1").string();
        devices->addDevice("/dev/sda1", mount.c_str(), "vfat", "USB");
    }

    StorageFolders folders;
    std::unique_ptr<StorageDeviceManager> devices;
};

TEST_F(StorageAreaTest, ClientPathsStayInsideTheArea) {
    using F = StorageArea::FinalComponent;
    const StorageArea area(folders.storageDirectory(), devices.get());
    const std::string root = folders.storage.string();
    ASSERT_TRUE(fs::is_symlink(folders.storage / "USB_sda1"));
    const struct {
        std::string path;
        F final;
        unsigned int result;
        std::string confined;
    } cases[] = {
        {root, F::Follow, 1, root},
        {root + "/", F::Follow, 1, root},
        // The top itself is never created, removed or renamed.
        {root, F::Keep, 57, ""},
        {root + "/sub/../sub/./file.h4a", F::Follow, 1, root + "/sub/file.h4a"},
        {root + "/new/deeper", F::Follow, 1, root + "/new/deeper"},
        {root + "/..", F::Follow, 57, ""},
        {root + "/sub/../../outside/secret", F::Follow, 57, ""},
        {"sub/file.h4a", F::Follow, 57, ""},
        {"/etc/passwd", F::Follow, 57, ""},
        {root + "x/a", F::Follow, 57, ""},
        // A link in the area that leads out: nothing through it, but the link itself is ours.
        {root + "/escape", F::Follow, 57, ""},
        {root + "/escape/secret", F::Follow, 57, ""},
        {root + "/escape/secret", F::Keep, 57, ""},
        {root + "/escape", F::Keep, 1, root + "/escape"},
        {root + "/dangling", F::Follow, 57, ""},
        {root + "/dangling/x", F::Keep, 57, ""},
        // A known medium through its link, and links on the medium.
        {root + "/USB_sda1", F::Follow, 1, root + "/USB_sda1"},
        {root + "/USB_sda1/photos", F::Keep, 1, root + "/USB_sda1/photos"},
        {root + "/USB_sda1/out/secret", F::Follow, 57, ""},
        {root + "/USB_sda1/back/file.h4a", F::Follow, 1, root + "/USB_sda1/back/file.h4a"},
        // A link to a medium no device stands for.
        {root + "/stray", F::Follow, 57, ""},
    };
    for (const auto& c : cases) {
        std::string confined = "stale";
        errno = EINVAL;
        EXPECT_EQ(area.confine(c.path.c_str(), c.final, confined), c.result) << c.path;
        EXPECT_EQ(confined, c.confined) << c.path;
        EXPECT_EQ(errno, 0) << c.path;
    }
    std::string confined;
    EXPECT_EQ(area.confine(nullptr, F::Follow, confined), ContSrvResult_IsDirectory);
}

TEST_F(StorageAreaTest, MediaCountOnlyWhereThePlatformMountsThem) {
    // A device whose mount point a request named outside the media folder opens up nothing.
    const std::string elsewhere = folders.outside.string();
    devices->addDevice("/dev/sdz1", elsewhere.c_str(), "vfat", "EVIL");
    const StorageArea area(folders.storageDirectory(), devices.get());
    ASSERT_TRUE(fs::is_symlink(folders.storage / "EVIL_"));
    std::string confined;
    EXPECT_EQ(area.confine((folders.storage / "EVIL_" / "secret").c_str(),
                           StorageArea::FinalComponent::Follow, confined),
              ContSrvResult_IsDirectory);
    // Without a storage directory nothing is inside.
    EXPECT_EQ(StorageArea("", nullptr).confine("/", StorageArea::FinalComponent::Follow, confined),
              ContSrvResult_IsDirectory);
}

} // namespace
