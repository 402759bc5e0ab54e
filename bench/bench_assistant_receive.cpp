// Received messages through the model assistant that serves its own model set: a part volume
// change written into the multi model (not echoed), and a request for it answered at the bridge.
// Reports time and heap allocations per message.
#include "bench/AllocCounter.h"
#include "cma/assistant/Assistant.h"
#include "cma/send/SendMessageBridge.h"
#include "cma/send/addresses/SX.h"
#include "cma/sysex/SysExEnvelope.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kFromConsole = 7;

// Counts only the holders that read as a system-exclusive envelope and passes nothing on; other
// common messages leave the count unchanged.
class CountingBridge : public SendMessageBridge {
public:
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder& holder) override {
        SysExEnvelope envelope;
        if (SysExEnvelope::read(holder, envelope)) {
            ++messages;
        }
    }
    std::uint64_t messages = 0;
};

// The manager and bridge are declared before the assistant because it is built with pointers to
// both; members are destroyed in reverse order, so both also outlive it.
struct Served {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CountingBridge bridge;
    Assistant assistant{
        &manager, CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}, &bridge};
    Served() {
        assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    }
};

// With change set, message must be writable and hold its value at index 8. Served is built before
// the first allocation reading, so its set-up is not counted.
void run(benchmark::State& state, unsigned char* message, unsigned int length, bool change,
         std::uint64_t expectedPerMessage) {
    Served served;
    unsigned char value = 0;
    const std::uint64_t allocationsBefore = krqx::bench::allocationCount();
    for (auto _ : state) {
        if (change) {
            message[8] = value;
            // The mask keeps the value a 7-bit data byte: 127 is followed by 0, and no two
            // successive messages carry the same value.
            value = static_cast<unsigned char>((value + 1) & 0x7F);
        }
        served.assistant.receiveSystemExclusive(length, message, kFromConsole, 0);
    }
    // Read before the counters are filled in, as adding a counter can itself allocate.
    const std::uint64_t allocations = krqx::bench::allocationCount() - allocationsBefore;
    state.counters["allocs_per_message"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // The match is exact, so surplus messages fail too: 1000 iterations need 0 messages for the
    // change and 1000 for the request. Anything counted during set-up is included.
    if (served.bridge.messages != expectedPerMessage * state.iterations()) {
        state.SkipWithError("the bridge did not get what was expected");
    }
}

void BM_ReceivedPartVolumeChange(benchmark::State& state) {
    unsigned char message[] = {
        0xF0, 0x43, 0x10, 0x7F, 0x03, SX::MLT::MP_VOLUME[0], 2, SX::MLT::MP_VOLUME[2], 0, 0xF7};
    run(state, message, sizeof message, true, 0);
}

void BM_ReceivedPartVolumeRequest(benchmark::State& state) {
    // Without a value byte, index 8 is the closing 0xF7, so change must be false or the loop would
    // overwrite it.
    unsigned char message[] = {
        0xF0, 0x43, 0x30, 0x7F, 0x03, SX::MLT::MP_VOLUME[0], 2, SX::MLT::MP_VOLUME[2], 0xF7};
    run(state, message, sizeof message, false, 1);
}

BENCHMARK(BM_ReceivedPartVolumeChange);
BENCHMARK(BM_ReceivedPartVolumeRequest);

} // namespace

BENCHMARK_MAIN();
