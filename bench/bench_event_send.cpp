// Cost of one synchronous in-process send with a reply, beside the cost of an empty indirect
// call measured in the same process, and the heap allocations each send makes (none expected).
#include "bench/AllocCounter.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace EvtSrv_vst_rack_qx;

namespace {

class EchoPort : public EventPort {
public:
    using EventPort::EventPort;
    unsigned int receiveMain(const char*, unsigned int, MemoryHolder* data,
                             MemoryHolder* reply) override {
        std::uint32_t value = 0;
        data->readU32(value);
        reply->clear();
        reply->writeU32(value + 1);
        return EvtResult_Success;
    }
};

// The baseline: an empty function reached through a pointer the optimiser cannot follow (it is
// read from a volatile variable on every call), so that every compiler pays one real indirect
// call - the machine work of a virtual call - and none can inline or devirtualise it away.
[[gnu::noinline]] void emptyCall(void*) {}
void (*volatile opaqueCall)(void*) = &emptyCall;

using Clock = std::chrono::steady_clock;

// Nanoseconds per empty indirect call.
double indirectCallNanoseconds() {
    constexpr int calls = 1 << 20;
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) {
        opaqueCall(nullptr);
    }
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    return spent.count() / calls;
}

void BM_EmptyIndirectCall(benchmark::State& state) {
    for (auto _ : state) {
        opaqueCall(nullptr);
    }
}
BENCHMARK(BM_EmptyIndirectCall);

void BM_SyncSendWithReply(benchmark::State& state) {
    EventPortManager manager;
    EchoPort server(&manager);
    EchoPort client(&manager);
    server.makePublic("Port_Bench");
    client.connect("Port_Bench", "bench");
    MemoryHolder data(996);
    MemoryHolder reply(996);

    // The counter must see allocations at all, or a zero below would prove nothing.
    const std::uint64_t probe = krqx::bench::allocationCount();
    benchmark::DoNotOptimize(std::make_unique<int>(1));
    if (krqx::bench::allocationCount() == probe) {
        state.SkipWithError("heap allocations are not being counted");
        return;
    }

    const double indirectCall = indirectCallNanoseconds();
    std::uint64_t sends = 0;
    const std::uint64_t allocationsBefore = krqx::bench::allocationCount();
    const auto start = Clock::now();
    for (auto _ : state) {
        data.clear();
        data.writeU32(static_cast<std::uint32_t>(sends));
        const unsigned int result = client.sendServerPort(0u, 1, &data, &reply, EvtBehave_Void);
        benchmark::DoNotOptimize(result);
        ++sends;
    }
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    const std::uint64_t allocations = krqx::bench::allocationCount() - allocationsBefore;

    std::uint32_t answer = 0;
    if (!reply.readU32(answer) || answer != static_cast<std::uint32_t>(sends)) {
        state.SkipWithError("the reply did not come back");
    }
    const double perSend = sends > 0 ? spent.count() / static_cast<double>(sends) : 0.0;
    state.counters["allocs_per_send"] =
        sends > 0 ? static_cast<double>(allocations) / static_cast<double>(sends) : 0.0;
    state.counters["ratio_to_indirect_call"] = indirectCall > 0 ? perSend / indirectCall : 0.0;
}
BENCHMARK(BM_SyncSendWithReply);

} // namespace

BENCHMARK_MAIN();
