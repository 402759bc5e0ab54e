#include "syssrv/evtsrv/memory/StaticMemoryPool.h"

#include "syssrv/evtsrv/memory/RoundUp.h"

#include <algorithm>
#include <cstring>

namespace EvtSrv_vst_rack_qx {

StaticMemoryPool::StaticMemoryPool(unsigned long size, bool expandable, int key, bool owner,
                                   unsigned long firstOffset)
    : MemoryPool(size, expandable, key, owner, firstOffset), fillMark(getFirstOffset()) {}

MemoryPool* StaticMemoryPool::createPool(unsigned long size, int key, std::uint64_t first) {
    return new StaticMemoryPool(size, true, key, isOwner(), static_cast<unsigned long>(first));
}

void* StaticMemoryPool::allocMemory(unsigned long size) {
    if (size == 0) {
        return nullptr;
    }
    if (next) {
        return next->allocMemory(size);
    }
    const std::uint64_t rounded = roundUp4(size);
    if (getDataStart() != nullptr && rounded <= getEndOffset() - fillMark) {
        unsigned char* block = addressOf(fillMark);
        fillMark += rounded;
        return block;
    }
    MemoryPool* chained = chain();
    return chained != nullptr ? chained->allocMemory(size) : nullptr;
}

void* StaticMemoryPool::allocMemory(unsigned long size, unsigned long offset) {
    if (!containsOffset(offset)) {
        return next ? next->allocMemory(size, offset) : nullptr;
    }
    if (offset < fillMark || size == 0 || getDataStart() == nullptr) {
        return nullptr;
    }
    fillMark = std::min(roundUp4(offset), getEndOffset());
    const std::uint64_t rounded = roundUp4(size);
    if (rounded <= getEndOffset() - fillMark) {
        unsigned char* block = addressOf(fillMark);
        fillMark += rounded;
        return block;
    }
    return allocMemory(size);
}

void StaticMemoryPool::clearMemory() {
    next.reset();
    fillMark = getFirstOffset();
}

void StaticMemoryPool::freeMemory(void*) {}

void* StaticMemoryPool::resizeMemory(void* block, unsigned long size) {
    if (size == 0) {
        return nullptr;
    }
    if (block == nullptr) {
        return allocMemory(size);
    }
    if (!containsPointer(block)) {
        return next ? next->resizeMemory(block, size) : nullptr;
    }
    const std::uint64_t oldOffset = offsetOf(block);
    const std::uint64_t oldFill = fillMark;
    void* moved = allocMemory(size);
    if (moved != nullptr && oldOffset < oldFill) {
        const std::uint64_t count = std::min<std::uint64_t>(size, getEndOffset() - oldOffset);
        std::memmove(moved, block, static_cast<std::size_t>(count));
    }
    return moved;
}

} // namespace EvtSrv_vst_rack_qx
