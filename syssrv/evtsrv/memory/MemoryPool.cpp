#include "syssrv/evtsrv/memory/MemoryPool.h"

#include "syssrv/evtsrv/UDebug.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace EvtSrv_vst_rack_qx {

namespace {
// Segments are private to the user that runs the editor.
constexpr int SegmentMode = 0600;
// Keys tried by getUnusedKey before it gives up and answers the last one.
constexpr int KeyTries = 100;
constexpr std::uint32_t KeyWordSize = 4;
} // namespace

std::atomic<int> MemoryPool::counter{0};

MemoryPool::MemoryPool(unsigned long size, bool isExpandable, int poolKey, bool isOwner,
                       unsigned long first)
    : key(poolKey), firstOffset(first), endOffset(first), owner(isOwner), expandable(isExpandable) {
    const unsigned long limit = std::numeric_limits<unsigned long>::max() - 2 * MemoryPageSize;
    const unsigned long region =
        size <= limit ? (size + KeyWordSize + MemoryPageSize - 1) / MemoryPageSize * MemoryPageSize
                      : 0;
    void* obtained = nullptr;
    if (region != 0 && key == -1) {
        obtained = std::malloc(region);
        owner = true;
    } else if (region != 0) {
        // Creating exclusively tells a segment of our own from one that already existed.
        const int flags = isOwner ? IPC_CREAT | IPC_EXCL | SegmentMode : SegmentMode;
        segmentId = shmget(key, region, flags);
        if (segmentId != -1) {
            obtained = shmat(segmentId, nullptr, 0);
            if (obtained == reinterpret_cast<void*>(-1)) {
                obtained = nullptr;
                if (isOwner) {
                    shmctl(segmentId, IPC_RMID, nullptr);
                }
                segmentId = -1;
            }
        }
        ++counter;
    }
    if (obtained == nullptr) {
        UDebug::dumpError("MemoryPool:: failed : create %s memory [ size = %d ].\n",
                          key == -1 ? "heap" : "shared", static_cast<int>(region));
        return;
    }
    base = static_cast<unsigned char*>(obtained);
    if (isOwner) {
        const auto word = static_cast<std::uint32_t>(key);
        std::memcpy(base, &word, KeyWordSize);
    }
    dataStart = base + KeyWordSize;
    end = base + region;
    endOffset = firstOffset + region - KeyWordSize;
}

MemoryPool::~MemoryPool() {
    next.reset();
    if (base == nullptr) {
        return;
    }
    if (key == -1) {
        std::free(base);
        return;
    }
    if (shmdt(base) != 0) {
        UDebug::dumpError("MemoryPool:: failed : detach shared memory.\n");
    }
    if (owner && shmctl(segmentId, IPC_RMID, nullptr) != 0) {
        UDebug::dumpError("MemoryPool:: failed : delete shared memory [ id = %d ].\n", segmentId);
    }
}

int MemoryPool::getUnusedKey() {
    // A segment found under a key belongs to someone else; its key is skipped, never removed.
    int candidate = 0;
    for (int i = 0; i < KeyTries; ++i) {
        candidate = static_cast<int>(getpid()) * 100 + counter.load();
        if (shmget(candidate, 1, SegmentMode) == -1 && errno == ENOENT) {
            return candidate;
        }
        ++counter;
    }
    return candidate;
}

MemoryPool* MemoryPool::chain() {
    if (!expandable || base == nullptr) {
        return nullptr;
    }
    int chainedKey = -1;
    if (key != -1) {
        if (owner) {
            chainedKey = getUnusedKey();
            const auto word = static_cast<std::uint32_t>(chainedKey);
            std::memcpy(base, &word, KeyWordSize);
        } else {
            std::uint32_t word;
            std::memcpy(&word, base, KeyWordSize);
            chainedKey = static_cast<int>(word);
        }
    }
    next.reset(
        createPool(static_cast<unsigned long>(endOffset - firstOffset), chainedKey, endOffset));
    return next.get();
}

bool MemoryPool::containsPointer(const void* block) const {
    const auto* p = static_cast<const unsigned char*>(block);
    return base != nullptr && p >= dataStart && p < end;
}

bool MemoryPool::getOffset(const void* block, std::uint64_t& offset) const {
    for (const MemoryPool* pool = this; pool != nullptr; pool = pool->next.get()) {
        if (pool->containsPointer(block)) {
            offset = pool->offsetOf(block);
            return true;
        }
    }
    return false;
}

void* MemoryPool::getAddress(std::uint64_t offset) const {
    for (const MemoryPool* pool = this; pool != nullptr; pool = pool->next.get()) {
        if (pool->base != nullptr && pool->containsOffset(offset)) {
            return pool->addressOf(offset);
        }
    }
    return nullptr;
}

} // namespace EvtSrv_vst_rack_qx
