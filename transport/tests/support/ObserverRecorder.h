#pragma once

#include "testsupport/MidiText.h"
#include "transport/MIDIReaderRefConInterface.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace transport_test {

using krqx::testsupport::Bytes;

// An observer that records what the transport gives it, on whichever thread, and lets the test
// wait for system-exclusive messages with a deadline of its own.
class ObserverRecorder : public TMIDIReaderRefConInterface {
public:
    struct Call {
        Bytes bytes;
        bool third;
        std::thread::id thread;
    };

    int read(int length, const void* bytes, bool third, bool fourth) override {
        const auto* b = static_cast<const unsigned char*>(bytes);
        std::lock_guard lock(mutex_);
        (fourth ? channel_ : sysex_)
            .push_back({Bytes(b, b + length), third, std::this_thread::get_id()});
        changed_.notify_all();
        return 0;
    }

    // Waits until count system-exclusive messages have arrived; false when the deadline passed.
    bool waitForSysex(std::size_t count,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return sysex_.size() >= count; });
    }
    bool waitForChannel(std::size_t count,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return channel_.size() >= count; });
    }
    std::vector<Call> channel() {
        std::lock_guard lock(mutex_);
        return channel_;
    }
    std::vector<Call> sysex() {
        std::lock_guard lock(mutex_);
        return sysex_;
    }
    static std::vector<Bytes> bytesOf(const std::vector<Call>& calls) {
        std::vector<Bytes> out;
        for (const Call& c : calls)
            out.push_back(c.bytes);
        return out;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Call> channel_;
    std::vector<Call> sysex_;
};

} // namespace transport_test
