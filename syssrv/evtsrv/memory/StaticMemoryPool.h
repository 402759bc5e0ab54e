#pragma once

#include "syssrv/evtsrv/memory/MemoryPool.h"

namespace EvtSrv_vst_rack_qx {

// A pool that hands out blocks one after the other (bump allocation); freeing gives nothing
// back until clearMemory.
class StaticMemoryPool : public MemoryPool {
public:
    StaticMemoryPool(unsigned long size, bool expandable, int key, bool owner,
                     unsigned long firstOffset);

    void* allocMemory(unsigned long size) override;
    void* allocMemory(unsigned long size, unsigned long offset) override;
    void clearMemory() override;
    void freeMemory(void* block) override;
    // A new block with the old bytes copied (the old block is not reclaimed).
    void* resizeMemory(void* block, unsigned long size) override;

    std::uint64_t getFillMark() const { return fillMark; }

protected:
    MemoryPool* createPool(unsigned long size, int key, std::uint64_t first) override;

private:
    std::uint64_t fillMark;
};

} // namespace EvtSrv_vst_rack_qx
