// Time and heap allocations of one value change on a served leaf whose client subscribes: the
// server stores the value and sends the update, and the client hands it to its updater.
#include "bench/AllocCounter.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelInstances.h"
#include "syssrv/modelsrv/ModelRoot.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ModelSrv_vst_rack_qx;

class Tree : public ModelRoot {
public:
    explicit Tree(EvtSrv_vst_rack_qx::EventPortManager* manager) : ModelRoot(manager) {}
    ModelNode part{this, "part"};
    ModelLeaf<unsigned int> value{&part, "value"};
};

class Counting : public ModelUpdater<unsigned int> {
public:
    void update(ModelPart*, const unsigned int& v, unsigned int) override { last = v; }
    unsigned int last = 0;
};

// The side the set is made on: the server itself, or the client through a Set request.
template <bool FromClient> void setOnServedLeaf(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    auto server = std::make_unique<Tree>(&manager);
    auto client = std::make_unique<Tree>(&manager);
    server->startAsServer("Bench_Model", true);
    client->startAsClient("Bench_Model");
    auto* updater = new Counting;
    client->value.subscribe(updater, false, ModelPartIndex_All);
    Tree& setter = FromClient ? *client : *server;

    unsigned int next = 1;
    setter.value.set(next++, false); // first use sizes the reusable holders
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        setter.value.set(next++, false);
    }
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    benchmark::DoNotOptimize(updater->last);
    if (updater->last != next - 1) {
        state.SkipWithError("the client missed an update");
    }
    state.counters["allocs_per_set"] = benchmark::Counter(static_cast<double>(allocations) /
                                                          static_cast<double>(state.iterations()));
}

BENCHMARK_TEMPLATE(setOnServedLeaf, false)->Name("model_set/on_server");
BENCHMARK_TEMPLATE(setOnServedLeaf, true)->Name("model_set/from_client");

} // namespace

BENCHMARK_MAIN();
