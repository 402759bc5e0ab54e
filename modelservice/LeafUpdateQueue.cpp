#include "modelservice/LeafUpdateQueue.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kFirstSlotCount = 256;

// Every bit of the part's address and of the index reaches the low bits the table uses.
std::size_t hashOf(const TMemLeaf& leaf) {
    std::uint64_t bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(leaf.part)) ^
                         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(leaf.index)) *
                          0x9E3779B97F4A7C15ull);
    bits ^= bits >> 33;
    bits *= 0xFF51AFD7ED558CCDull;
    bits ^= bits >> 33;
    return static_cast<std::size_t>(bits);
}

} // namespace

std::size_t LeafUpdateQueue::slotOf(const TMemLeaf& leaf) const {
    const std::size_t mask = table.size() - 1;
    std::size_t slot = hashOf(leaf) & mask;
    while (table[slot] != kFree && entries[static_cast<std::size_t>(table[slot])].leaf != leaf)
        slot = (slot + 1) & mask;
    return slot;
}

void LeafUpdateQueue::rebuild(std::size_t tableSize) {
    table.assign(tableSize, kFree);
    takenSlots.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].waiting || !entries[i].leaf.part)
            continue;
        const std::size_t slot = slotOf(entries[i].leaf);
        table[slot] = static_cast<std::int32_t>(i);
        takenSlots.push_back(slot);
    }
}

// Drops the entries of leaves queued again later, once they outnumber the waiting ones: a leaf
// changed again and again while nothing is delivered keeps one entry, not one per change.
void LeafUpdateQueue::compact() {
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& entry) { return !entry.waiting; }),
                  entries.end());
    rebuild(table.size());
}

void LeafUpdateQueue::push(const TMemLeaf& leaf) {
    if (leaf.part) {
        // At most half the table are taken, so a search always ends at a free slot.
        if ((keyedCount + 1) * 2 > table.size())
            rebuild(std::max(kFirstSlotCount, std::bit_ceil((keyedCount + 1) * 4)));
        const std::size_t slot = slotOf(leaf);
        if (table[slot] == kFree) {
            takenSlots.push_back(slot);
            ++keyedCount;
            ++waitingCount;
        } else {
            entries[static_cast<std::size_t>(table[slot])].waiting = false;
        }
        table[slot] = static_cast<std::int32_t>(entries.size());
    } else {
        ++waitingCount;
    }
    entries.push_back(Entry{leaf, true});
    if (entries.size() > 64 && entries.size() > 2 * waitingCount)
        compact();
}

LeafUpdateQueue::Batch LeafUpdateQueue::take() {
    Batch batch;
    batch.swap(entries);
    entries.swap(spare);
    entries.clear();
    for (const std::size_t slot : takenSlots)
        table[slot] = kFree;
    takenSlots.clear();
    waitingCount = 0;
    keyedCount = 0;
    return batch;
}

void LeafUpdateQueue::giveBack(Batch&& batch) {
    batch.clear();
    if (batch.capacity() > spare.capacity())
        spare = std::move(batch);
}
