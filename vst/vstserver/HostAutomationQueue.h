#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <semaphore>
#include <thread>

// Host automation on its way from the host's audio thread to the memory API. The audio thread
// must neither wait nor allocate, but the memory API serialises parameter access under a mutex
// that the Qt thread holds for a long time while it builds windows. So push only records the
// latest value of each parameter in a fixed table and wakes the queue's own thread, which hands
// the values on. A value that a newer one of the same parameter overtakes before the thread
// comes to it is dropped: the host only ever wants the parameter at its latest value.
class HostAutomationQueue {
public:
    // More distinct parameters than the plug-in exposes; beyond it values are dropped.
    static constexpr std::size_t kCapacity = 512;
    using Handler = std::function<void(unsigned id, int value)>;

    // handler runs on the queue's thread, one parameter at a time.
    explicit HostAutomationQueue(Handler handler);
    // Stops the thread; values still waiting are dropped.
    ~HostAutomationQueue();
    HostAutomationQueue(const HostAutomationQueue&) = delete;
    HostAutomationQueue& operator=(const HostAutomationQueue&) = delete;

    // Any thread, lock-free and without allocation. False when the table is full.
    bool push(unsigned id, int value);
    // Returns once every value pushed before the call was handed on (or dropped for a newer
    // one). Not from the handler and not from the audio thread.
    void flush();
    std::uint64_t dropped() const { return droppedCount.load(); }

private:
    static constexpr unsigned kEmpty = ~0u;
    struct Slot {
        std::atomic<unsigned> id{kEmpty};
        std::atomic<int> value{0};
        std::atomic<bool> pending{false};
    };

    void run();
    void drain();

    Handler handler;
    std::array<Slot, kCapacity> table;
    std::counting_semaphore<> wake{0};
    std::atomic<bool> signalled{false};
    std::atomic<bool> stopping{false};
    std::atomic<std::uint64_t> pushed{0};
    std::atomic<std::uint64_t> droppedCount{0};
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    std::uint64_t handledUpTo = 0;
    std::thread worker;
};
