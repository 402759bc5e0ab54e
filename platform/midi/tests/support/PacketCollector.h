#pragma once

#include "platform/midi/MidiClient.h"
#include "testsupport/MidiText.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace MidiSys_vst_rack_qx::test {

using krqx::testsupport::Bytes;

// Records the packets a client's read procedure receives, on whatever thread it runs, and lets
// the test wait for them with a deadline of its own.
class PacketCollector {
public:
    static void read(void* self, const unsigned char* bytes, int length) {
        auto* collector = static_cast<PacketCollector*>(self);
        std::lock_guard lock(collector->mutex_);
        collector->packets_.emplace_back(bytes, bytes + length);
        collector->changed_.notify_all();
    }

    // Waits until the packets joined hold at least count bytes; the bytes joined.
    Bytes waitForBytes(std::size_t count,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [&] { return joinedLocked().size() >= count; });
        return joinedLocked();
    }
    std::vector<Bytes> packets() {
        std::lock_guard lock(mutex_);
        return packets_;
    }

private:
    Bytes joinedLocked() const {
        Bytes all;
        for (const Bytes& p : packets_)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Bytes> packets_;
};

} // namespace MidiSys_vst_rack_qx::test
