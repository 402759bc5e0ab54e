/*
 * Checks how memory pools share System V segments between an owner and a client that attaches by
 * key, here both within one process. The owner creates the segment and removes it in its
 * destructor; a client only maps it. Pools therefore live in inner scopes where their removal
 * matters, and segmentExists looks at the system's list afterwards. Chained regions get segments
 * and keys of their own, which follow the same rules.
 */
#include "syssrv/evtsrv/memory/DynamicMemoryPool.h"
#include "syssrv/evtsrv/memory/StaticMemoryPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <vector>

using namespace EvtSrv_vst_rack_qx;

namespace {

// The keys of every segment on the system, gathered the way ipcs does.
std::vector<key_t> segmentKeys() {
    std::vector<key_t> keys;
    shm_info info{};
    // SHM_INFO returns the highest used index, not a count, and SHM_STAT takes such an index
    // instead of a segment id; free slots give -1 and are skipped.
    const int highest = shmctl(0, SHM_INFO, reinterpret_cast<shmid_ds*>(&info));
    for (int index = 0; index <= highest; ++index) {
        shmid_ds segment{};
        if (shmctl(index, SHM_STAT, &segment) >= 0) {
            keys.push_back(segment.shm_perm.__key);
        }
    }
    return keys;
}

bool segmentExists(int key) {
    const auto keys = segmentKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(SharedMemoryPool, OwnerAndAttachedPoolMapTheSameBytesAndLeaveNothingBehind) {
    const int key = MemoryPool::getUnusedKey();
    {
        DynamicMemoryPool server(8000, false, key, true, 0);
        ASSERT_NE(server.getBase(), nullptr);
        EXPECT_TRUE(segmentExists(key));
        shmid_ds segment{};
        ASSERT_EQ(shmctl(server.getSegmentId(), IPC_STAT, &segment), 0);
        EXPECT_EQ(segment.shm_perm.mode & 0777, 0600u);
        std::uint32_t keyWord = 0;
        std::memcpy(&keyWord, server.getBase(), 4);
        EXPECT_EQ(static_cast<int>(keyWord), key);

        auto* image = static_cast<char*>(server.allocMemory(16, 0));
        ASSERT_NE(image, nullptr);
        std::memcpy(image, "shared", 7);
        {
            DynamicMemoryPool client(8000, false, key, false, 0);
            // The client keeps its own record of used blocks, so offset 0 is free here although
            // the server took it, and the same bytes come back.
            auto* seen = static_cast<char*>(client.allocMemory(16, 0));
            ASSERT_NE(seen, nullptr);
            EXPECT_STREQ(seen, "shared");
            // 8000 + 4 rounds up to 8192, so the data ends at offset 8188, which 8190 passes.
            EXPECT_EQ(client.allocMemory(16, 8190), nullptr);
        }
        EXPECT_TRUE(segmentExists(key));
    }
    EXPECT_FALSE(segmentExists(key));
}

TEST(SharedMemoryPool, ChainedSegmentsAreFoundByTheClientAndRemovedByTheServer) {
    const int key = MemoryPool::getUnusedKey();
    int chainedKey = -1;
    {
        StaticMemoryPool server(4092, true, key, true, 0);
        // Declared after the server, the client is destroyed first and detaches before the
        // segments are removed.
        StaticMemoryPool client(4092, true, key, false, 0);
        ASSERT_NE(server.allocMemory(4092), nullptr);
        auto* more = static_cast<char*>(server.allocMemory(8));
        ASSERT_NE(more, nullptr);
        std::memcpy(more, "second", 7);
        ASSERT_NE(server.getNext(), nullptr);
        chainedKey = server.getNext()->getKey();
        EXPECT_NE(chainedKey, key);
        EXPECT_TRUE(segmentExists(chainedKey));

        auto* seen = static_cast<char*>(client.allocMemory(8, 4092));
        ASSERT_EQ(seen, nullptr) << "a static client places nothing past its own pool";
        // The client has to fill its own first region before its next allocation follows the chain
        // to the server's second segment.
        ASSERT_NE(client.allocMemory(4092), nullptr);
        seen = static_cast<char*>(client.allocMemory(8));
        ASSERT_NE(seen, nullptr);
        EXPECT_STREQ(seen, "second");
        EXPECT_FALSE(client.getNext()->isOwner());
    }
    EXPECT_FALSE(segmentExists(key));
    EXPECT_FALSE(segmentExists(chainedKey));
}

TEST(SharedMemoryPool, ASegmentThatIsNotOursIsNeitherTakenNorRemoved) {
    const int key = MemoryPool::getUnusedKey();
    const int foreign = shmget(key, 4096, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(foreign, 0);
    {
        // The owner insists on creating the segment, so a key already in use leaves the pool
        // without memory and its destructor with nothing to remove.
        DynamicMemoryPool pool(100, false, key, true, 0);
        EXPECT_EQ(pool.getBase(), nullptr);
        EXPECT_EQ(pool.allocMemory(4), nullptr);
        EXPECT_NE(MemoryPool::getUnusedKey(), key);
    }
    EXPECT_TRUE(segmentExists(key));
    shmctl(foreign, IPC_RMID, nullptr);
    EXPECT_FALSE(segmentExists(key));
}

TEST(SharedMemoryPool, AttachingToAMissingSegmentFailsQuietly) {
    const int key = MemoryPool::getUnusedKey();
    // Even an expandable client must not create a segment when its first one is missing.
    DynamicMemoryPool pool(100, true, key, false, 0);
    EXPECT_EQ(pool.getBase(), nullptr);
    EXPECT_EQ(pool.allocMemory(4), nullptr);
    EXPECT_FALSE(segmentExists(key));
}

} // namespace
