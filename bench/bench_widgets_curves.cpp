// The equaliser response is recomputed on every repaint of an equaliser curve, once for the whole
// curve and once per highlighted band, so it must stay cheap and allocate nothing. The graphic
// equaliser redoes only the band that changed.
#include "bench/AllocCounter.h"
#include "widgets/eqmath/EqResponse.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void countAllocations(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_CalcEQGain(benchmark::State& state) {
    std::vector<std::int32_t> values(335);
    SEqCurve curve{values.data(), 335, 0, 254};
    SEqBandList list;
    list.count = 5;
    const std::uint8_t types[] = {kEqLowShelf, kEqPeaking, kEqPeaking, kEqPeaking, kEqHighShelf};
    for (int k = 0; k < 5; ++k) {
        list.bands[k].group = static_cast<std::uint8_t>(k);
        list.bands[k].type = types[k];
        list.bands[k].gain = (k % 2 ? 1 : -1) * 600;
        list.bands[k].freq = static_cast<std::uint16_t>(30 + 45 * k);
    }
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        list.bands[2].gain = list.bands[2].gain == 600 ? 650 : 600;
        benchmark::DoNotOptimize(Calc_EQGain(&curve, &list));
        benchmark::ClobberMemory();
    }
    countAllocations(state, before);
}
BENCHMARK(BM_CalcEQGain);

void BM_CalcGEQGain(benchmark::State& state) {
    std::vector<std::int32_t> values(335);
    SEqCurve curve{values.data(), 335, 0, 254};
    SGEQData previous, current;
    current.bandCount = 31;
    current.notchCount = 2;
    current.notchFreq[0] = 60;
    current.notchFreq[1] = 200;
    current.hpfFreq = 10;
    current.lpfFreq = 240;
    Calc_GEQGain(&curve, &previous, &current, 1);
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        current.bandGain[12] = current.bandGain[12] == 600 ? -450 : 600;
        benchmark::DoNotOptimize(Calc_GEQGain(&curve, &previous, &current, 0));
        benchmark::ClobberMemory();
    }
    countAllocations(state, before);
}
BENCHMARK(BM_CalcGEQGain);

} // namespace

BENCHMARK_MAIN();
