#pragma once

#include <cstdint>

// The clock that the pause between the packets of a long message is measured by, and the sleep
// that waits it out. The transport's own is the steady clock with a thread sleep; a test steps
// one of its own, so that the pause asked for is checked without waiting it out.
class TMIDIPacketClock {
public:
    virtual ~TMIDIPacketClock() = default;

    // Milliseconds on a clock that never goes back.
    virtual std::int64_t nowMs() = 0;
    // Blocks the calling thread for about that many milliseconds (it may wake earlier).
    virtual void sleepMs(int milliseconds) = 0;

    // The steady clock and the thread sleep; shared, it holds nothing.
    static TMIDIPacketClock& system();
};
