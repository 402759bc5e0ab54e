// The start of one editor instance's device memory API, from the process's factory until the
// object is ready (embedded contents in the store, the service libraries running, the Qt side
// initialised), and its teardown. Reports the time, the heap allocations and the memory: the heap
// an instance holds while it lives, and the process's peak resident size.
#include "bench/AllocCounter.h"
#include "console/memapi/J5VFactory.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

namespace {

// The C allocator's bytes in use, in kB (reused blocks included, unlike the resident size); the
// sanitizers' allocator does not tell, and gives 0.
double heapInUseKb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

double peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

// The editor host's side: the application, its server and the factory.
class Host {
public:
    Host() : server(CAppServervst_rack_qx::Instance(this)), factory(MemAPI_Factory()) {}
    ~Host() {
        factory->Release();
        server->release();
    }
    IMemAPI* open() {
        void* object = nullptr;
        factory->QueryInterface(kIMemAPIInterfaceID, &object);
        return static_cast<IMemAPI*>(object);
    }

private:
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server;
    J5VFactory* factory;
};

void BM_StartupToReadyMemApi(benchmark::State& state) {
    Host host;
    double held = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapInUseKb();
        const std::uint64_t allocated = krqx::bench::allocationCount();
        state.ResumeTiming();
        IMemAPI* api = host.open();
        benchmark::DoNotOptimize(api);
        state.PauseTiming();
        allocations += krqx::bench::allocationCount() - allocated;
        held += heapInUseKb() - before;
        api->Release();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["allocs_per_start"] = static_cast<double>(allocations) / runs;
    state.counters["heap_kb_per_instance"] = held / runs;
    state.counters["peak_rss_kb"] = peakResidentKb();
}
BENCHMARK(BM_StartupToReadyMemApi)->Unit(benchmark::kMillisecond);

void BM_Shutdown(benchmark::State& state) {
    Host host;
    for (auto _ : state) {
        state.PauseTiming();
        IMemAPI* api = host.open();
        state.ResumeTiming();
        api->Release();
    }
    state.counters["peak_rss_kb"] = peakResidentKb();
}
BENCHMARK(BM_Shutdown)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
