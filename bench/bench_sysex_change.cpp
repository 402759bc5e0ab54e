// One parameter change from its value to the finished message bytes at the send bridge: time
// and heap allocations per change, and the time as a fraction of the message's own time on a
// MIDI wire (31,250 baud, 10 bits per byte).
#include "bench/AllocCounter.h"
#include "cma/SX.h"
#include "cma/SendMessageBridge.h"
#include "cma/SysExConstants.h"
#include "cma/SysExEnvelope.h"
#include "cma/SysExMessageBuffer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

constexpr double kWireBitsPerSecond = 31250.0;
constexpr double kBitsPerByte = 10.0;

// Reads each message as a MIDI driver would, so the hand-over is not optimised away.
class ConsumingBridge : public SendMessageBridge {
public:
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder& holder) override {
        SysExEnvelope envelope;
        if (SysExEnvelope::read(holder, envelope)) {
            bytes += envelope.length;
            last = envelope.message[envelope.length - 2];
        }
    }
    std::uint64_t bytes = 0;
    unsigned char last = 0;
};

void changeToBytes(benchmark::State& state, unsigned char dataBytes) {
    ConsumingBridge bridge;
    SysExMessageBuffer buffer(sysExHeaderFormatBulkDump, 128);
    const unsigned char* address = SX::MLT::MP_VOLUME;
    unsigned int value = 0;
    const std::uint64_t allocationsBefore = krqx::bench::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        buffer.setHeader(kSysExKindParameterChange, address[0], 2, address[2]);
        buffer.setData(value, dataBytes);
        buffer.finish(kMidiCommonMessage);
        bridge.sendMIDICommonMessage(buffer);
        value = (value + 1) & 0x3FFF;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::uint64_t allocations = krqx::bench::allocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(bridge.last);

    const double changes = static_cast<double>(state.iterations());
    const double messageBytes = 9.0 + dataBytes;
    const double wireSeconds = messageBytes * kBitsPerByte / kWireBitsPerSecond;
    state.counters["allocs_per_change"] = static_cast<double>(allocations) / changes;
    state.counters["ns_per_change"] = seconds / changes * 1e9;
    state.counters["wire_ms"] = wireSeconds * 1e3;
    state.counters["fraction_of_wire_time"] = seconds / changes / wireSeconds;
    if (bridge.bytes != static_cast<std::uint64_t>(messageBytes) * state.iterations()) {
        state.SkipWithError("the bridge did not receive every message");
    }
}

void BM_ParameterChangeOneDataByte(benchmark::State& state) {
    changeToBytes(state, 1);
}
void BM_ParameterChangeTwoDataBytes(benchmark::State& state) {
    changeToBytes(state, 2);
}

BENCHMARK(BM_ParameterChangeOneDataByte);
BENCHMARK(BM_ParameterChangeTwoDataBytes);

} // namespace

BENCHMARK_MAIN();
