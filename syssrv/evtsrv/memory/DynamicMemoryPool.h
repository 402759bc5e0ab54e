#pragma once

#include "syssrv/evtsrv/memory/MemoryPool.h"

#include <map>

namespace EvtSrv_vst_rack_qx {

// A pool with best-fit allocation: every byte belongs to one block (its used part followed by
// its free run); a freed block's extent joins the free run of the block before it. A pool
// attached to another process's segment (not the owner) keeps no bookkeeping: it only maps
// offsets to addresses.
class DynamicMemoryPool : public MemoryPool {
public:
    struct _entry_element_t {
        std::uint64_t used;
        std::uint64_t free;
    };

    DynamicMemoryPool(unsigned long size, bool expandable, int key, bool owner,
                      unsigned long firstOffset);

    void* allocMemory(unsigned long size) override;
    void* allocMemory(unsigned long size, unsigned long offset) override;
    void clearMemory() override;
    void freeMemory(void* block) override;
    void* resizeMemory(void* block, unsigned long size) override;

    const std::map<std::uint64_t, _entry_element_t>& getBlocks() const { return blocks; }
    std::size_t getFreeIndexSum() const { return freeIndexSum; }

protected:
    MemoryPool* createPool(unsigned long size, int key, std::uint64_t first) override;

private:
    void indexFree(std::uint64_t offset, std::uint64_t length);
    void unindexFree(std::uint64_t offset, std::uint64_t length);

    std::map<std::uint64_t, _entry_element_t> blocks;
    std::multimap<std::uint64_t, std::uint64_t> freeIndex;
    std::size_t freeIndexSum = 0;
};

} // namespace EvtSrv_vst_rack_qx
