// What a musician's voice changes cost in the model assistant that serves its own model set: a
// bank select and program change on one part (the part's voice is initialised and reflected,
// every element's parameters written and heard by the updaters that build the instrument's
// bulk messages), and a GM-on message (all sixteen parts at once). Each round changes the
// voice, so that no write finds its value already there.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/send/SendMessageBridge.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kFromConsole = 7;
constexpr unsigned char kChannel = 3;

class CountingBridge : public SendMessageBridge {
public:
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder&) override { ++messages; }
    std::uint64_t messages = 0;
};

struct Served {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CountingBridge bridge;
    Assistant assistant{
        &manager, CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}, &bridge};
    explicit Served(unsigned int generalState) {
        // The models as the instrument starts: every part receiving its own channel.
        CoreModel& models = *assistant.getCoreModel();
        models.voice()->initialize();
        models.multi()->initialize(false);
        assistant.getGeneralStateTool()->changeState(generalState);
    }
};

// The part's program number as the multi model holds it after the change.
unsigned char programOf(Assistant& assistant, unsigned int part) {
    unsigned char value = 0;
    assistant.getCoreModel()->multi()->part(part)->voice.get(value, 2, false);
    return value;
}

void BM_ProgramChange(benchmark::State& state) {
    Served served(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    unsigned char program = 0;
    for (auto _ : state) {
        program = static_cast<unsigned char>((program + 1) & 0x7F);
        served.assistant.receiveControlChange(0, 63, kFromConsole, kChannel);
        served.assistant.receiveControlChange(32, 9, kFromConsole, kChannel);
        served.assistant.receiveProgramChange(kChannel, program, kFromConsole);
    }
    if (programOf(served.assistant, kChannel) != program) {
        state.SkipWithError("the part did not take the program");
    }
    state.counters["bridge_messages"] =
        static_cast<double>(served.bridge.messages) / static_cast<double>(state.iterations());
}

void BM_GmModeOn(benchmark::State& state) {
    Served served(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    unsigned char gmOn[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    unsigned char program = 0;
    for (auto _ : state) {
        // A program change first, so that the GM-on finds a part to set back.
        state.PauseTiming();
        program = static_cast<unsigned char>((program + 1) & 0x7F);
        served.assistant.receiveProgramChange(kChannel, program, kFromConsole);
        state.ResumeTiming();
        served.assistant.receiveSystemExclusive(sizeof gmOn, gmOn, kFromConsole, 0);
    }
    if (programOf(served.assistant, kChannel) != 0) {
        state.SkipWithError("GM-on did not set the part back");
    }
    state.counters["bridge_messages"] =
        static_cast<double>(served.bridge.messages) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ProgramChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GmModeOn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
