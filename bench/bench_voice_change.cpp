// What a musician's voice changes cost in the model assistant that serves its own model set: a
// bank select and program change on one part (the part's voice is initialised and reflected,
// every element's parameters written and heard by the updaters that build the instrument's
// bulk messages), and a GM-on message (all sixteen parts at once). Each round changes the
// voice, so that no write finds its value already there.
#include "bench/InitialisedAssistant.h"
#include "cma/model/multi/MultiPartNode.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kFromConsole = 7;
constexpr unsigned char kChannel = 3;

using Served = krqx::bench::InitialisedAssistant;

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
