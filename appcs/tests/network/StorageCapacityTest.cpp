#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/content/ContentEventType.h"

#include <sys/statvfs.h>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;

class StorageCapacityTest : public StationServerFixture {};

TEST_F(StorageCapacityTest, AStorageFolderGivesItsFileSystemsSizeAndUse) {
    for (const std::string name : {"plain", "with blank"}) {
        std::filesystem::create_directories(folders.storage / name);
        MemoryHolder reply(16);
        client->request(EvtTyp_GetStorageDeviceCapacity, ContSrvTest::strings({name}).get(),
                        &reply);
        struct statvfs fs {};
        ASSERT_EQ(::statvfs((folders.storage / name).c_str(), &fs), 0);
        EXPECT_EQ(ContSrvTest::replyWord(reply, 0), ContSrvResult_Success) << name;
        EXPECT_EQ(ContSrvTest::replyWord(reply, 1), fs.f_blocks * fs.f_frsize / 1024) << name;
        const std::uint64_t used = (fs.f_blocks - fs.f_bfree) * fs.f_frsize / 1024;
        EXPECT_NEAR(ContSrvTest::replyWord(reply, 2), used, used / 10 + 1024) << name;
    }
    MemoryHolder reply(16);
    client->request(EvtTyp_GetStorageDeviceCapacity, ContSrvTest::strings({"missing"}).get(),
                    &reply);
    EXPECT_EQ(ContSrvTest::replyWord(reply, 0), ContSrvResult_NoSuchFile);
}

TEST_F(StorageCapacityTest, DiskFreeLinesGiveTheirNumbersOnlyWhenTheyEndInThePath) {
    const struct {
        const char* line;
        const char* path;
        bool taken;
        unsigned int size;
        unsigned int used;
    } cases[] = {
        {"Type 1K-blocks Used File\n", "/s/a b", false, 0, 0},
        {"ext4  1000  250 /s/a b\n", "/s/a b", true, 1000, 250},
        {"ext4 1000 250 /s/a b", "/s/a b", true, 1000, 250},
        {"ext4 1000 250 /s/a b/c\n", "/s/a b", false, 0, 0},
        {"cifs 99999999999 5 /m\n", "/m", true, 0xFFFFFFFFu, 5},
        {"ext4 1000", "1000", false, 0, 0},
        {"ext4/s/a", "/s/a", false, 0, 0},
    };
    for (const auto& c : cases) {
        unsigned int size = 0;
        unsigned int used = 0;
        EXPECT_EQ(server->takeoutSizeFromDfCommandResult(c.line, c.path, size, used), c.taken)
            << c.line;
        if (c.taken) {
            EXPECT_EQ(size, c.size) << c.line;
            EXPECT_EQ(used, c.used) << c.line;
        }
    }
}

} // namespace
} // namespace AppcsTest
