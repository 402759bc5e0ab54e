// Received control changes through the model assistant that serves its own model set: a volume
// change through its handler into the multi part (and on to the instrument as its parameter
// change), the same on the voice in the voice state, an assign knob's number through its
// controller to the tone generator, and a knob value that plays its control change. Reports time
// and heap allocations per message.
#include "bench/AllocCounter.h"
#include "bench/InitialisedAssistant.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/send/SendMessageBridge.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kKnobOrigin = GroupId_UserEdit;
constexpr unsigned int kAssign1Number = 35; // system "param8"
constexpr unsigned int kVoiceKnob1 = 17;    // voice common "param8"

using Served = krqx::bench::InitialisedAssistant;

// Runs message (with a value that changes every time) and reports allocations and what reached
// the bridge per message; fails unless every message reached it.
void run(benchmark::State& state, Served& served, const std::function<void(unsigned char)>& message,
         bool toInstrument) {
    unsigned char value = 0;
    const std::uint64_t sentBefore = toInstrument ? served.bridge.messages : served.bridge.commands;
    const std::uint64_t allocationsBefore = krqx::bench::allocationCount();
    for (auto _ : state) {
        message(value);
        value = static_cast<unsigned char>((value + 1) & 0x7F);
    }
    const std::uint64_t allocations = krqx::bench::allocationCount() - allocationsBefore;
    const std::uint64_t sent =
        (toInstrument ? served.bridge.messages : served.bridge.commands) - sentBefore;
    state.counters["allocs_per_message"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (sent < static_cast<std::uint64_t>(state.iterations())) {
        state.SkipWithError("a control change did not reach the bridge");
    }
}

void BM_ControlChangeToPartVolume(benchmark::State& state) {
    Served served(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    run(
        state, served,
        [&](unsigned char v) { served.assistant.receiveControlChange(7, v, kKnobOrigin, 2); },
        true);
}

void BM_ControlChangeToVoiceVolume(benchmark::State& state) {
    Served served(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    run(
        state, served,
        [&](unsigned char v) { served.assistant.receiveControlChange(7, v, kKnobOrigin, 0); },
        true);
}

void BM_ControlChangeToAssignController(benchmark::State& state) {
    Served served(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    run(
        state, served,
        [&](unsigned char v) { served.assistant.receiveControlChange(16, v, kKnobOrigin, 2); },
        false);
}

// The voice's knob 1 assigned to control change 7: each knob move also sets the voice's volume.
void BM_AssignableKnobPlaysItsControlChange(benchmark::State& state) {
    Served served(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    CoreModel& models = *served.assistant.getCoreModel();
    models.system()->system().param8.set(7, kAssign1Number, false);
    ModelParams<unsigned char>& common = models.voice(0)->common.param8;
    run(
        state, served, [&](unsigned char v) { common.set(v, kVoiceKnob1, false); }, true);
}

BENCHMARK(BM_ControlChangeToPartVolume);
BENCHMARK(BM_ControlChangeToVoiceVolume);
BENCHMARK(BM_ControlChangeToAssignController);
BENCHMARK(BM_AssignableKnobPlaysItsControlChange);

} // namespace

BENCHMARK_MAIN();
