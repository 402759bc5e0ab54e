// One received parameter change routed through the receive tree to its leaf: the high byte's
// dispatcher with its state test, the node of the mid byte, the end-byte test and the leaf.
// Reports time and heap allocations per message.
#include "bench/AllocCounter.h"
#include "cma/assistant/Assistant.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExLowBase.h"
#include "cma/receive/SysExMidBase.h"
#include "cma/receive/SystemExclusiveHolder.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

class CountingLeaf : public SysExLowBase {
public:
    using SysExLowBase::SysExLowBase;
    int parameterChange(Assistant*, const std::uint8_t*, const std::uint8_t* data) override {
        sum += data[0];
        return ReceiveResult_Handled;
    }
    int request(Assistant*, const std::uint8_t*) override { return ReceiveResult_Handled; }
    std::uint64_t sum = 0;
};

void BM_ReceivedPartChange(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Assistant assistant(&manager, nullptr, 16);
    assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    SystemExclusiveHolder holder(assistant.getGeneralStateTool(), SystemExclusiveHolder::emptyTree);
    auto* parts = new SysExHighMulti;
    auto* part = new SysExMidBase;
    auto* leaf = new CountingLeaf(13, 1);
    for (std::uint8_t low = 0; low < 0x40; ++low) {
        part->add(low, low == 0x0E ? leaf : new CountingLeaf(low, 1));
    }
    for (std::uint8_t mid = 0; mid < 16; ++mid) {
        parts->add(mid, part);
    }
    holder.add(0x37, parts);

    // Part 6's volume: 37 05 0E, one data byte, F7.
    const std::uint8_t message[] = {0x37, 0x05, 0x0E, 0x40, 0xF7};
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            holder.receivedParameterChange(&assistant, message, sizeof message));
    }
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters["allocs_per_message"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (leaf->sum != 0x40 * static_cast<std::uint64_t>(state.iterations())) {
        state.SkipWithError("the leaf missed messages");
    }
}
BENCHMARK(BM_ReceivedPartChange);

} // namespace

BENCHMARK_MAIN();
