#pragma once

#include "modelservice/TMemLeaf.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The model changes waiting for the Qt thread, in the order of their latest change. A leaf waits
// once: queued again, it leaves its earlier place for the end. Inside values (a leaf without a
// part) wait at every change. The storage is kept from batch to batch, so a steady stream of
// updates takes no memory per change.
class LeafUpdateQueue {
public:
    struct Entry {
        TMemLeaf leaf;
        bool waiting = true; // false: the leaf was queued again later
    };
    using Batch = std::vector<Entry>;

    bool isEmpty() const { return waitingCount == 0; }
    // Queues a leaf of the model (leaving its earlier place) or, without a part, an inside value.
    void push(const TMemLeaf& leaf);
    // Hands the queue's entries over in their order (skip those not waiting) and leaves it
    // empty, on storage given back earlier.
    Batch take();
    // Gives a delivered batch's storage back for a later take.
    void giveBack(Batch&& batch);

private:
    static constexpr std::int32_t kFree = -1;
    std::size_t slotOf(const TMemLeaf& leaf) const;
    void rebuild(std::size_t tableSize);
    void compact();

    Batch entries;
    Batch spare;
    // Open addressing over the waiting leaves with a part: the entry's position, or kFree.
    std::vector<std::int32_t> table;
    // The slots taken since the last take, so that emptying costs what was queued, not the
    // table's size.
    std::vector<std::size_t> takenSlots;
    std::size_t waitingCount = 0;
    std::size_t keyedCount = 0;
};
