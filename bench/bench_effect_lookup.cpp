// Effect blocks of a local-server model: the text of an effect parameter's value (a name from
// its display table, or a formatted time) and a preset load with every effect parameter
// forwarded. Reports the heap allocations made per lookup and per load beside the time; the
// lookups use only constant tables and the block's own text buffer.
#include "bench/AllocCounter.h"
#include "cma/effects/BlockNode.h"
#include "cma/effects/ReverbNode.h"
#include "cma/model/CustomModelRoot.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kType = 2, kPreset = 4, kFirst = 5;

class BenchRoot : public CustomModelRoot {
public:
    explicit BenchRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : CustomModelRoot(manager) {
        startAsLocalServer("", false);
        reverb.initialize(true);
        insertion.initialize(true);
        insertion.getParam16().set(9, kType, false); // "Delay LR": times in slots 1 to 4
    }
    ~BenchRoot() override { stop(); }

    ReverbNode reverb{this, "reverb"};
    BlockNode insertion{this, "insertion"};
};

void countAllocations(benchmark::State& state, std::uint64_t before, const char* name) {
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters[name] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_EffectValueName(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    BenchRoot root(&manager);
    auto& reverb = root.reverb.getSpec();
    auto& insertion = root.insertion.getSpec();
    unsigned short value = 34;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        value = static_cast<unsigned short>(value < 60 ? value + 1 : 34);
        benchmark::DoNotOptimize(reverb.nameFromValue(kFirst + 4, 255, 0, value)); // LPF Cutoff
        benchmark::DoNotOptimize(insertion.nameFromValue(kFirst, 255, 0, value));  // a time
    }
    countAllocations(state, before, "allocs/lookup");
}
BENCHMARK(BM_EffectValueName);

void BM_EffectPresetLoad(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    BenchRoot root(&manager);
    auto& block = root.reverb.getParam16();
    unsigned short preset = 0;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        preset = static_cast<unsigned short>((preset + 1) % 5);
        benchmark::DoNotOptimize(block.set(preset, kPreset, true));
    }
    countAllocations(state, before, "allocs/load");
}
BENCHMARK(BM_EffectPresetLoad);

} // namespace

BENCHMARK_MAIN();
