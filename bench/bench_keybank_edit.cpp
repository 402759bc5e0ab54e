// Keybank edits in a full waveform: reading one keybank in place, and inserting and removing at
// the front (the worst case: every other keybank moves once), with heap allocations per edit.
#include "bench/AllocCounter.h"
#include "contsrv/waveform/WaveformData.h"

#include <benchmark/benchmark.h>

using namespace ContSrv_vst_rack_qx;

namespace {

void fill(WaveformData& data, std::uint32_t count) {
    WaveformData::Keybank keybank;
    for (std::uint32_t i = 0; i < count; ++i) {
        keybank.sampleRate = i;
        data.addKeybank(keybank);
    }
}

void readKeybank(benchmark::State& state) {
    WaveformData data;
    fill(data, 255);
    WaveformData::Keybank keybank;
    std::uint32_t index = 0;
    std::uint64_t const before = krqx::bench::allocationCount();
    for (auto _ : state) {
        data.getKeybank(keybank, index);
        benchmark::DoNotOptimize(keybank);
        index = (index + 1) % 255;
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(readKeybank);

void insertAndRemoveAtFront(benchmark::State& state) {
    WaveformData data;
    fill(data, static_cast<std::uint32_t>(state.range(0)));
    WaveformData::Keybank keybank;
    std::uint64_t const before = krqx::bench::allocationCount();
    for (auto _ : state) {
        data.insertKeybank(keybank, 0);
        data.removeKeybank(0);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(insertAndRemoveAtFront)->Arg(16)->Arg(255);

} // namespace

BENCHMARK_MAIN();
