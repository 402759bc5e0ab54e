#include "vst/vstserver/HostAutomationQueue.h"

HostAutomationQueue::HostAutomationQueue(Handler handler)
    : handler(std::move(handler)), worker([this] { run(); }) {}

HostAutomationQueue::~HostAutomationQueue() {
    stopping = true;
    wake.release();
    worker.join();
    // A flush still waiting returns: taken under its mutex, the wake-up cannot fall between its
    // test of stopping and its wait.
    std::unique_lock lock(doneMutex);
    lock.unlock();
    doneChanged.notify_all();
}

bool HostAutomationQueue::push(unsigned id, int value) {
    if (id == kEmpty)
        return false;
    // Open addressing: a parameter keeps the slot it first claimed for the queue's life.
    std::size_t at = (id * 2654435761u) % kCapacity;
    for (std::size_t probe = 0; probe < kCapacity; ++probe, at = (at + 1) % kCapacity) {
        Slot& slot = table[at];
        unsigned seen = slot.id.load(std::memory_order_acquire);
        if (seen == kEmpty && slot.id.compare_exchange_strong(seen, id, std::memory_order_acq_rel))
            seen = id;
        if (seen != id)
            continue;
        slot.value.store(value, std::memory_order_relaxed);
        slot.pending.store(true, std::memory_order_release);
        pushed.fetch_add(1);
        // One wake-up per drain: the thread clears the mark before it looks at the table.
        if (!signalled.exchange(true))
            wake.release();
        return true;
    }
    droppedCount.fetch_add(1);
    return false;
}

void HostAutomationQueue::run() {
    while (true) {
        wake.acquire();
        if (stopping)
            return;
        signalled = false;
        const std::uint64_t upTo = pushed.load();
        drain();
        {
            std::lock_guard lock(doneMutex);
            handledUpTo = upTo;
        }
        doneChanged.notify_all();
    }
}

void HostAutomationQueue::drain() {
    for (Slot& slot : table) {
        if (slot.id.load(std::memory_order_acquire) == kEmpty)
            continue;
        if (!slot.pending.exchange(false, std::memory_order_acq_rel))
            continue;
        handler(slot.id.load(std::memory_order_relaxed),
                slot.value.load(std::memory_order_relaxed));
    }
}

void HostAutomationQueue::flush() {
    const std::uint64_t upTo = pushed.load();
    std::unique_lock lock(doneMutex);
    doneChanged.wait(lock, [&] { return handledUpTo >= upTo || stopping; });
}
