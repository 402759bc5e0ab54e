/*
 * Hands out blocks of a region from two linked records: blocks maps an offset to the used bytes
 * there and the free bytes right behind them, and freeIndex finds those free runs by length. The
 * entries cover the region without gaps, and a nonzero free run is indexed under the offset of its
 * entry. A change to a free length therefore takes the old run out of the index first and enters
 * the new one afterwards. Requests this region cannot serve move along the chain of pools in next.
 */
#include "syssrv/evtsrv/memory/DynamicMemoryPool.h"

#include "syssrv/evtsrv/memory/RoundUp.h"

#include <cstring>
#include <iterator>

namespace EvtSrv_vst_rack_qx {

DynamicMemoryPool::DynamicMemoryPool(unsigned long size, bool expandable, int key, bool owner,
                                     unsigned long firstOffset)
    : MemoryPool(size, expandable, key, owner, firstOffset) {
    clearMemory();
}

MemoryPool* DynamicMemoryPool::createPool(unsigned long size, int key, std::uint64_t first) {
    // The chained pool may itself expand and inherits this pool's ownership, so both treat
    // bookkeeping alike.
    return new DynamicMemoryPool(size, true, key, isOwner(), static_cast<unsigned long>(first));
}

void DynamicMemoryPool::indexFree(std::uint64_t offset, std::uint64_t length) {
    if (length != 0) {
        freeIndex.emplace(length, offset);
        ++freeIndexSum;
    }
}

void DynamicMemoryPool::unindexFree(std::uint64_t offset, std::uint64_t length) {
    if (length == 0) {
        return;
    }
    // Several runs can have the same length, so the offset decides which index entry goes.
    auto [first, last] = freeIndex.equal_range(length);
    for (auto it = first; it != last; ++it) {
        if (it->second == offset) {
            freeIndex.erase(it);
            --freeIndexSum;
            return;
        }
    }
}

void DynamicMemoryPool::clearMemory() {
    // Chained pools are dropped too, so pointers into them end with this call just as those into
    // this region do.
    next.reset();
    blocks.clear();
    freeIndex.clear();
    freeIndexSum = 0;
    const std::uint64_t whole = getEndOffset() - getFirstOffset();
    // The first entry starts with nothing used and is never erased by freeMemory, so free space at
    // the start of the region still has an entry to belong to.
    blocks[getFirstOffset()] = {0, whole};
    indexFree(getFirstOffset(), whole);
}

void* DynamicMemoryPool::allocMemory(unsigned long size) {
    if (size == 0) {
        return nullptr;
    }
    if (next) {
        // Once a pool is chained, plain allocations go there, while free runs here still serve
        // placed allocations and resizing in place.
        return next->allocMemory(size);
    }
    const std::uint64_t rounded = roundUp4(size);
    // The shortest run that fits is taken, which leaves longer runs whole for larger requests.
    const auto found = freeIndex.lower_bound(rounded);
    if (found == freeIndex.end() || getDataStart() == nullptr) {
        MemoryPool* chained = chain();
        return chained != nullptr ? chained->allocMemory(size) : nullptr;
    }
    const std::uint64_t freeLength = found->first;
    const std::uint64_t owner = found->second;
    freeIndex.erase(found);
    --freeIndexSum;
    _entry_element_t& host = blocks[owner];
    const std::uint64_t offset = owner + host.used;
    // Cleared before the new entry is stored, because with nothing used the host and the new block
    // share one offset. From {0, 100} at 0, a request for 10 gives {12, 88} at 0; a further 20
    // leaves {12, 0} there and adds {20, 68} at 12.
    host.free = 0;
    blocks[offset] = {rounded, freeLength - rounded};
    indexFree(offset, freeLength - rounded);
    return addressOf(offset);
}

void* DynamicMemoryPool::allocMemory(unsigned long size, unsigned long offset) {
    if (size == 0) {
        return nullptr;
    }
    if (!containsOffset(offset)) {
        if (next) {
            return next->allocMemory(size, offset);
        }
        // Only an offset at or past the end can lie in a later pool; one before this region fails
        // without chaining.
        MemoryPool* chained = offset >= getEndOffset() ? chain() : nullptr;
        return chained != nullptr ? chained->allocMemory(size, offset) : nullptr;
    }
    if (getDataStart() == nullptr) {
        return nullptr;
    }
    const std::uint64_t rounded = roundUp4(size);
    if (!isOwner()) {
        // The owner of the segment placed the block; only keep the address inside the region.
        return rounded <= getEndOffset() - offset ? addressOf(offset) : nullptr;
    }
    // Stepping back from the first entry beyond offset gives the entry whose used or free bytes
    // cover it.
    auto it = blocks.upper_bound(offset);
    if (it == blocks.begin()) {
        return nullptr;
    }
    --it;
    const std::uint64_t hostOffset = it->first;
    _entry_element_t& host = it->second;
    const std::uint64_t runStart = hostOffset + host.used;
    const std::uint64_t runEnd = runStart + host.free;
    // The whole block must lie in the host's free run, so a placement that touches used bytes is
    // refused.
    if (offset < runStart || rounded > runEnd - offset) {
        return nullptr;
    }
    unindexFree(hostOffset, host.free);
    const std::uint64_t rest = runEnd - offset - rounded;
    // This is possible only when the host has nothing used, so its entry becomes the block instead
    // of gaining a neighbour.
    if (offset == hostOffset) {
        host.used = rounded;
        host.free = rest;
    } else {
        // The gap left before the new block stays allocatable.
        host.free = offset - runStart;
        indexFree(hostOffset, host.free);
        blocks[offset] = {rounded, rest};
    }
    indexFree(offset, rest);
    return addressOf(offset);
}

void DynamicMemoryPool::freeMemory(void* block) {
    if (block == nullptr) {
        return;
    }
    if (!containsPointer(block)) {
        if (next) {
            next->freeMemory(block);
        }
        return;
    }
    if (!isOwner()) {
        return;
    }
    const std::uint64_t offset = offsetOf(block);
    // Only the exact start of a block is found; a pointer into its middle changes nothing.
    auto it = blocks.find(offset);
    if (it == blocks.end()) {
        return;
    }
    _entry_element_t& freed = it->second;
    unindexFree(offset, freed.free);
    // No entry precedes this one to take over its bytes, so it stays with nothing used.
    if (it == blocks.begin()) {
        freed.free += freed.used;
        freed.used = 0;
        indexFree(offset, freed.free);
        return;
    }
    auto before = std::prev(it);
    unindexFree(before->first, before->second.free);
    // The preceding entry absorbs the block and the run behind it, so neighbouring free space
    // merges at once: {12, 0} at 0 and {20, 68} at 12 become {12, 88} at 0.
    before->second.free += freed.used + freed.free;
    indexFree(before->first, before->second.free);
    blocks.erase(it);
}

void* DynamicMemoryPool::resizeMemory(void* block, unsigned long size) {
    if (size == 0) {
        freeMemory(block);
        return nullptr;
    }
    if (block == nullptr) {
        return allocMemory(size);
    }
    if (!containsPointer(block)) {
        return next ? next->resizeMemory(block, size) : allocMemory(size);
    }
    const std::uint64_t offset = offsetOf(block);
    auto it = blocks.find(offset);
    if (it == blocks.end()) {
        return allocMemory(size);
    }
    const std::uint64_t rounded = roundUp4(size);
    const _entry_element_t old = it->second;
    if (old.used + old.free < rounded) {
        void* moved = allocMemory(size);
        // The old block is released only after the copy, so a failed move leaves it and its
        // contents intact.
        if (moved == nullptr) {
            return nullptr;
        }
        // The old used length is below the new rounded size on this path, so the copy fits.
        std::memcpy(moved, block, static_cast<std::size_t>(old.used));
        freeMemory(block);
        return moved;
    }
    // Growing and shrinking in place only shift the border between used and free: {20, 68} resized
    // to 40 becomes {40, 48}, and the address stays the same.
    unindexFree(offset, old.free);
    it->second.used = rounded;
    it->second.free = old.used + old.free - rounded;
    indexFree(offset, it->second.free);
    return block;
}

} // namespace EvtSrv_vst_rack_qx
