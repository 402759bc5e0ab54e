// Parameter change messages written to an open asynchronous network port: each is copied into
// the port's pre-allocated buffer and the output thread sends the gathered bytes in one piece.
// Reports the heap allocations made per message beside the time.
#include "bench/AllocCounter.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/ports/CAsyncManager.h"
#include "console/tests/support/FakeHBusNetwork.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AsyncOutput(benchmark::State& state) {
    console_test::FakeHBusNetwork network;
    network.keepSent = false;
    network.addDevice(0x20, "Rack", {512});
    CAsyncManager manager(std::make_unique<CBridgeToIMemAPI>(nullptr));
    if (!manager.openDevPort(2)) {
        state.SkipWithError("the port did not open");
        return;
    }
    manager.initialize();
    // A system-exclusive message of a parameter change's length (non-commercial id).
    unsigned char change[] = {0xF0, 0x7D, 0x10, 0x7F, 0x1C, 0x0C, 0x30, 0x00, 0x0B, 0x00, 0xF7};
    std::size_t written = 0;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        change[9] = static_cast<unsigned char>((change[9] + 1) & 0x7F);
        if (!manager.output(change, sizeof change)) {
            state.SkipWithError("a message was refused");
            break;
        }
        written += sizeof change;
    }
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters["allocs/message"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    manager.outputFlush();
    std::lock_guard hold(network.mutex);
    if (network.sentBytes != written)
        state.SkipWithError("bytes were lost");
}
BENCHMARK(BM_AsyncOutput);

} // namespace

BENCHMARK_MAIN();
