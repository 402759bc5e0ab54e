/*
 * Implements the default packet clock as one object, created at the first call of system().
 */
#include "transport/MIDIPacketClock.h"

#include "utilities/ThreadFunctions.h"

#include <chrono>

namespace {

class TSteadyPacketClock final : public TMIDIPacketClock {
public:
    std::int64_t nowMs() override {
        using namespace std::chrono;
        // The epoch is arbitrary, so only the difference between two readings has a meaning.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepMs(int milliseconds) override {
        NS_Utilities_vst_rack_qx::milisecondDelay(milliseconds);
    }
};

} // namespace

TMIDIPacketClock& TMIDIPacketClock::system() {
    static TSteadyPacketClock clock;
    return clock;
}
