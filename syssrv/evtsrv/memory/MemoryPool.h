#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace EvtSrv_vst_rack_qx {

// Pools hand out memory in whole pages of this size.
constexpr unsigned long MemoryPageSize = 4096;

// A fixed-size region of heap memory (key -1) or of System V shared memory (a numeric key)
// from which memory images are allocated. The first 4 bytes of the region are the key word;
// blocks are addressed by offsets that are absolute within a chain of pools, so that a server
// and the clients attached to its segments agree on them. A full expandable pool chains a
// further pool of the same kind. Shared segments are created with mode 0600, and a pool only
// ever removes a segment it created itself. Pools take no locks.
class MemoryPool {
public:
    // size bytes usable (the region is size + 4 rounded up to whole pages); key -1 allocates
    // heap memory (always owned); owner creates the segment and removes it on destruction,
    // otherwise the existing segment is attached. A region that cannot be obtained is logged
    // and leaves a pool whose allocations all fail.
    MemoryPool(unsigned long size, bool expandable, int key, bool owner, unsigned long firstOffset);
    virtual ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A block of size bytes (rounded up to 4); null when it fits nowhere or size is 0.
    virtual void* allocMemory(unsigned long size) = 0;
    // A block of size bytes at an absolute offset of the chain; null when that is not free.
    virtual void* allocMemory(unsigned long size, unsigned long offset) = 0;
    // Deletes the chained pool and makes the whole pool free again.
    virtual void clearMemory() = 0;
    virtual void freeMemory(void* block) = 0;
    // Resizes a block, moving it when it must; size 0 frees it and answers null.
    virtual void* resizeMemory(void* block, unsigned long size) = 0;

    // A key that no segment uses yet: process id x 100 + counter, skipping keys in use.
    static int getUnusedKey();
    // Shared-memory pools created or attached by this process.
    static std::atomic<int> counter;

    int getKey() const { return key; }
    int getSegmentId() const { return segmentId; }
    // Start of the region (the key word) and first byte handed out; null when none.
    unsigned char* getBase() const { return base; }
    unsigned char* getDataStart() const { return dataStart; }
    std::uint64_t getFirstOffset() const { return firstOffset; }
    std::uint64_t getEndOffset() const { return endOffset; }
    bool isOwner() const { return owner; }
    bool isExpandable() const { return expandable; }
    MemoryPool* getNext() const { return next.get(); }
    // Region size in bytes (0 when no region was obtained).
    unsigned long getRegionSize() const { return static_cast<unsigned long>(end - base); }
    // The chain offset of a pointer into this pool or a chained one; false when it lies in none.
    bool getOffset(const void* block, std::uint64_t& offset) const;
    // The address of a chain offset (null when no pool of the chain holds it).
    void* getAddress(std::uint64_t offset) const;

protected:
    // A new pool of the same kind (see chain).
    virtual MemoryPool* createPool(unsigned long size, int key, std::uint64_t first) = 0;
    // Creates the chained pool for a full expandable pool; null when not expandable.
    MemoryPool* chain();
    bool containsPointer(const void* block) const;
    bool containsOffset(std::uint64_t offset) const {
        return offset >= firstOffset && offset < endOffset;
    }
    unsigned char* addressOf(std::uint64_t offset) const {
        return dataStart + (offset - firstOffset);
    }
    std::uint64_t offsetOf(const void* block) const {
        return firstOffset +
               static_cast<std::uint64_t>(static_cast<const unsigned char*>(block) - dataStart);
    }

    std::unique_ptr<MemoryPool> next;

private:
    int key;
    int segmentId = -1;
    unsigned char* base = nullptr;
    unsigned char* dataStart = nullptr;
    unsigned char* end = nullptr;
    std::uint64_t firstOffset;
    std::uint64_t endOffset;
    bool owner;
    bool expandable;
};

} // namespace EvtSrv_vst_rack_qx
