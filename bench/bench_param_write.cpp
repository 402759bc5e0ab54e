// A value written into an 8-bit parameter block of a local-server model with one updater
// subscribed: correction, store and delivery to the updater. Reports the heap allocations made
// per write beside the time.
#include "bench/AllocCounter.h"
#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelParams.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <benchmark/benchmark.h>

namespace {

using namespace CMA_vst_rack_qx;

const ParamSpecEntry<unsigned char> kSpec[] = {
    {"Volume", 128, 127, 0, 0, 100, nullptr},
    {"Pan", 128, 127, 1, 64, 64, nullptr},
};

// Subscribed to the block so that each delivery can be counted; the count is compared with the
// number of writes after the loop.
class CountingUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;
    void update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned char& value,
                unsigned int) override {
        last = value;
        ++calls;
    }
    unsigned char last = 0;
    unsigned long calls = 0;
};

class BenchRoot : public CustomModelRoot {
public:
    // The members are already built when this body runs, so the server is started first and the
    // block's elements are then set up. The second index is the last one included, hence the sum
    // less one.
    explicit BenchRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : CustomModelRoot(manager) {
        startAsLocalServer("", false);
        block.initilalize(this, 0, block.getElementSum() - 1);
    }
    // Stops the server while block and spec still exist, since members are destroyed only after
    // this body.
    ~BenchRoot() override { stop(); }

    // Declared before block, which is constructed with its address; swapping the two would hand
    // block an object not yet built.
    ParamSpecInterface<unsigned char> spec{kSpec};
    ModelParams<unsigned char> block{this, "param8", &spec};
};

void BM_ParamWrite8(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    BenchRoot root(&manager);
    CountingUpdater updater;
    root.block.subscribe(&updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);

    unsigned char value = 0;
    // Read after the model and the subscription are set up, so their allocations stay out of the
    // figure.
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        value = static_cast<unsigned char>((value + 1) & 0x7F); // a change every time
        benchmark::DoNotOptimize(root.block.set(value, 0, false));
    }
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters["allocs/write"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Exact equality is required, so a delivery made outside the loop would fail the run just as a
    // missed one would.
    if (updater.calls != static_cast<unsigned long>(state.iterations()))
        state.SkipWithError("the updater missed writes");
    root.block.unsubscribe(nullptr, false);
}
BENCHMARK(BM_ParamWrite8);

} // namespace

BENCHMARK_MAIN();
