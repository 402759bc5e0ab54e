/*
 * Looks at the System V segments of the current process to check when model trees create, share
 * and remove shared memory. Snapshots taken before and after each step are compared by count, key
 * and number of attachments. A served tree must own exactly one segment, a client attaches to it,
 * and a local server creates none.
 */
#include "syssrv/tests/support/ModelTestTrees.h"

#include "syssrv/evtsrv/memory/MemoryPool.h"

#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <memory>

using namespace ModelTest;

namespace {

struct Segment {
    int id;
    key_t key;
    unsigned int mode;
    shmatt_t attached;
};

// The segments this process created, listed the way ipcs lists them (SHM_INFO, then SHM_STAT
// on every index).
std::vector<Segment> ownSegments() {
    // SHM_INFO returns the highest index in use, hence the inclusive loop. SHM_STAT takes an index
    // and returns the real id, or -1 for an unused slot. Filtering by creator pid keeps other
    // processes out of the counts.
    std::vector<Segment> found;
    struct shm_info info = {};
    int highest = shmctl(0, SHM_INFO, reinterpret_cast<struct shmid_ds*>(&info));
    for (int index = 0; index <= highest; ++index) {
        struct shmid_ds ds = {};
        int id = shmctl(index, SHM_STAT, &ds);
        if (id >= 0 && ds.shm_cpid == getpid()) {
            found.push_back({id, ds.shm_perm.__key, ds.shm_perm.mode & 0777u, ds.shm_nattch});
        }
    }
    return found;
}

// The result points into the given vector and is valid only while that vector lives; for a
// temporary list, only the comparison with null is meaningful.
const Segment* findKey(const std::vector<Segment>& segments, int key) {
    for (const Segment& s : segments) {
        if (s.key == key) {
            return &s;
        }
    }
    return nullptr;
}

TEST(ModelSharedMemoryPool, ServedTreesUsePrivateSegmentsThatLeaveWithTheServer) {
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager(makeManager());
    // A segment of someone else at the key the server would take next must survive it.
    int nextKey = getpid() * 100 + EvtSrv_vst_rack_qx::MemoryPool::counter.load();
    int foreign = shmget(nextKey, 64, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(foreign, 0);
    // Taken after the foreign segment was created, so that segment is part of the baseline.
    const auto before = ownSegments();

    {
        PatchTree server(manager.get());
        PatchTree client(manager.get());
        ASSERT_EQ(server.startAsServer("Model_Shared", false), ModelResult_Success);
        int key = server.getMemoryPool()->getKey();
        EXPECT_NE(key, nextKey);
        auto served = ownSegments();
        ASSERT_EQ(served.size(), before.size() + 1);
        const Segment* segment = findKey(served, key);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->mode, 0600u);

        ASSERT_EQ(client.startAsClient("Model_Shared"), 1u);
        EXPECT_EQ(client.getMemoryPool()->getKey(), key);
        auto shared = ownSegments();
        ASSERT_NE(findKey(shared, key), nullptr);
        // Both trees live in this process but attach separately, which gives 2.
        EXPECT_EQ(findKey(shared, key)->attached, 2u);
        // The client sees the server's bytes without asking.
        server.flags.set(0x01020304u, false);
        unsigned int flags = 0;
        EXPECT_EQ(client.flags.get(flags, false), 1u);
        EXPECT_EQ(flags, 0x01020304u);
        EXPECT_EQ(server.count(ModelRoot::EvtTyp_Model_Get), 0u);

        // A client leaving only detaches.
        EXPECT_EQ(client.stop(), 1u);
        auto detached = ownSegments();
        ASSERT_NE(findKey(detached, key), nullptr);
        EXPECT_EQ(findKey(detached, key)->attached, 1u);

        // Stopping the server removes the segment itself, not just its attachment.
        EXPECT_EQ(server.stop(), 1u);
        EXPECT_EQ(findKey(ownSegments(), key), nullptr);
    }
    const auto after = ownSegments();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(findKey(after, nextKey), nullptr);
    // System V segments outlive their process, so the test removes its own.
    EXPECT_EQ(shmctl(foreign, IPC_RMID, nullptr), 0);
}

TEST(ModelSharedMemoryPool, LocalServersUseNoSegment) {
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager(makeManager());
    const auto before = ownSegments();
    PatchTree tree(manager.get());
    ASSERT_EQ(tree.startAsLocalServer("Model_Private", true), ModelResult_Success);
    EXPECT_EQ(ownSegments().size(), before.size());
}

} // namespace
