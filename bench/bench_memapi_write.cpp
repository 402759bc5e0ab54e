// A parameter written through a view's proxy until the observer of the parameter has called
// the view back: the memory API's write, the observer look-up under the API mutex and the
// signal to the view. Reports the heap allocations made per write beside the time.
#include "bench/AllocCounter.h"
#include "bench/CountingView.h"
#include "memapi/tests/support/TestMemAPI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

// A view bound by number, as the memory API's binding would bind it.
class BoundView : public krqx::bench::CountingView {
public:
    explicit BoundView(IMemAPI* api) {
        memApi = api;
        setMemAPIaddress(1, 2, 0);
        connected = true;
        connectMemAPI();
    }
};

void BM_WriteThroughProxyToObserver(benchmark::State& state) {
    auto* api = new TestMemAPI;
    api->initialize();
    api->alertOnWrite = true;
    // The delivery thread starts idle; its start-up must not count as the writes' allocations.
    api->MAPI_memApiTaskObject(nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        BoundView writer(api);
        BoundView other(api);
        double value = 0;
        writer.setInformation(value); // the first delivery sets up what later ones reuse
        const std::uint64_t before = krqx::bench::allocationCount();
        for (auto _ : state) {
            value = value < 127 ? value + 1 : 0; // a change every time
            benchmark::DoNotOptimize(writer.setInformation(value));
        }
        const std::uint64_t allocations = krqx::bench::allocationCount() - before;
        state.counters["allocs/write"] = benchmark::Counter(static_cast<double>(allocations),
                                                            benchmark::Counter::kAvgIterations);
        if (other.calls != static_cast<long>(state.iterations()) + 1 ||
            other.last != static_cast<int>(value))
            state.SkipWithError("the observer missed writes");
    }
    api->terminate();
    api->Release();
}
BENCHMARK(BM_WriteThroughProxyToObserver);

} // namespace

BENCHMARK_MAIN();
