// The effect toolkit's per-sample paths: FILTER::cal through Butterworth designs of orders 2,
// 4 and 8, and MyVuMater::setValue over blocks of 256 samples. Reports the heap blocks taken
// per sample beside the time; the goal is none (the filter's arrays are made by its designer).
#include "addons/effects/toolkit/dsp/FILTER.h"
#include "addons/effects/toolkit/dsp/MyVuMater.h"
#include "bench/MallocCounter.h"

#include <benchmark/benchmark.h>

namespace {

void countAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["mallocs/sample"] =
        benchmark::Counter(static_cast<double>(krqx::bench::mallocCount() - before),
                           benchmark::Counter::kAvgIterations);
}

// A cheap test signal that never settles: a sawtooth.
double nextSample(double& phase) {
    phase += 0.0137;
    if (phase > 1.0) {
        phase -= 2.0;
    }
    return phase;
}

void BM_FilterCal(benchmark::State& state) {
    FILTER filter;
    filter.setCoefLPF(state.range(0), 2000, 44100);
    double phase = 0.0;
    const std::uint64_t before = krqx::bench::mallocCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.cal(nextSample(phase)));
    }
    countAllocations(state, before);
}
BENCHMARK(BM_FilterCal)->Arg(2)->Arg(4)->Arg(8);

void BM_VuMeterSetValue(benchmark::State& state) {
    constexpr std::int64_t kBlock = 256;
    MyVuMater meter;
    double phase = 0.0;
    std::int64_t left = 0;
    const std::uint64_t before = krqx::bench::mallocCount();
    for (auto _ : state) {
        if (left == 0) {
            meter.setSampleframes(kBlock);
            left = kBlock;
        }
        meter.setValue(nextSample(phase));
        --left;
    }
    benchmark::DoNotOptimize(meter.level());
    countAllocations(state, before);
}
BENCHMARK(BM_VuMeterSetValue);

} // namespace

BENCHMARK_MAIN();
