// One received parameter change through the whole receive tree as the holder builds it, into the
// served multi model with its updater subscribed (which sends nothing back under the change
// origin of a message from the instrument). Reports time and heap allocations per message.
#include "bench/AllocCounter.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/send/multi/MultiParameterUpdater.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kFromInstrument = 7;

void BM_ReceivedPartVolumeIntoTheModel(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CoreModelServer models(&manager, {{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true});
    Assistant assistant(&manager, nullptr, 16);
    assistant.setCoreModel(&models);
    assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    models.multi()->initialize(false);
    MultiParameterUpdater updater(&assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
                                  &assistant.getSendMessageTools()->voiceTgiBuffer(),
                                  assistant.getSysExMessageBuffer());
    updater.subscribeTo(*models.multi());
    SystemExclusiveHolder holder(assistant.getGeneralStateTool());
    assistant.getGroupIdTool()->setup(kFromInstrument);

    // Part 6's volume, 37 05 0E, alternating between two values so that every message changes it.
    std::uint8_t message[] = {0x37, 0x05, 0x0E, 0x40, 0xF7};
    std::uint64_t handled = 0;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        message[3] ^= 0x01;
        handled += holder.receivedParameterChange(&assistant, message, sizeof message) ==
                   ReceiveResult_Handled;
    }
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters["allocs_per_message"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    unsigned char volume = 0;
    models.multi()->part(5)->param8.get(volume, 11, false);
    if (handled != static_cast<std::uint64_t>(state.iterations()) ||
        (volume != 0x40 && volume != 0x41)) {
        state.SkipWithError("the part's volume missed messages");
    }
    assistant.getGroupIdTool()->returns();
    updater.unsubscribeFrom(*models.multi());
    assistant.setCoreModel(nullptr);
}
BENCHMARK(BM_ReceivedPartVolumeIntoTheModel);

} // namespace

BENCHMARK_MAIN();
