#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <vector>

namespace krqx::bench {

// When the editor's requests left and the instrument's messages came in, as the editor's port
// pair saw them, and the split of a run's wall time that follows from it: the time during which a
// request was out and its answer not yet in (the MIDI system's latency and the instrument's
// turn), and the rest (the editor's own turn between an answer and its next request: its
// threads, their hand-offs and its waits). Room for the events is kept before a run, so that
// recording them allocates nothing while it is measured.
class WireTimeline {
public:
    using Clock = std::chrono::steady_clock;

    explicit WireTimeline(std::size_t room = 4096) { events.reserve(room); }

    void clear() {
        std::lock_guard lock(mutex);
        events.clear();
    }
    enum class Kind { ParameterRequest, BulkRequest, Message };
    // A request of the editor that the instrument answers.
    void requestOut(Kind kind) { note(kind); }
    // A message of the instrument.
    void messageIn() { note(Kind::Message); }

    struct Split {
        std::size_t parameterRequests = 0;
        std::size_t bulkRequests = 0;
        // The waits: requests written back to back share one.
        std::size_t roundTrips = 0;
        double waitingSeconds = 0; // a request out, its answer not yet in
    };
    // A request waits from its writing until the next message of the instrument; requests
    // written before that message overlap and count once.
    Split split() const {
        std::lock_guard lock(mutex);
        Split result;
        bool waiting = false;
        Clock::time_point since{};
        for (const Event& event : events) {
            if (event.kind != Kind::Message) {
                ++(event.kind == Kind::BulkRequest ? result.bulkRequests
                                                   : result.parameterRequests);
                if (!waiting) {
                    waiting = true;
                    since = event.at;
                    ++result.roundTrips;
                }
            } else if (waiting) {
                waiting = false;
                result.waitingSeconds += std::chrono::duration<double>(event.at - since).count();
            }
        }
        return result;
    }

private:
    struct Event {
        Clock::time_point at;
        Kind kind;
    };
    void note(Kind kind) {
        const Clock::time_point now = Clock::now();
        std::lock_guard lock(mutex);
        if (events.size() < events.capacity())
            events.push_back({now, kind});
    }

    mutable std::mutex mutex;
    std::vector<Event> events;
};

} // namespace krqx::bench
