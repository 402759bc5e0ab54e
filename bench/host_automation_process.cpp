// The audio component's process on the host's audio thread: eight stereo outputs silenced, a
// block's automation point and note read, and the editor's notes drained into the output
// events. The goal is no heap allocation per block (the host's real-time thread must never
// wait on the allocator). Before the editor connects the block goes no further than the
// component; the case from a queue's point to the instrument's bytes is beside the bridge's
// own case in bench_host_automation.cpp.
#include "bench/MallocCounter.h"
#include "platform/vst3/host/HostEventList.h"
#include "platform/vst3/host/HostParameterChanges.h"
#include "vst/plugin/component/VstJ5v.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr int32 kFrames = 256;

void BM_ProcessBlockWithEditorNotes(benchmark::State& state) {
    auto component = IPtr<VstJ5v>::adopt(new VstJ5v);
    component->initialize(nullptr);
    component->setActive(true);
    std::vector<std::array<float, kFrames>> samples(16);
    std::vector<float*> channels;
    for (auto& channel : samples)
        channels.push_back(channel.data());
    std::array<AudioBusBuffers, 8> outputs{};
    for (std::size_t b = 0; b < outputs.size(); ++b) {
        outputs[b].numChannels = 2;
        outputs[b].channelBuffers32 = &channels[b * 2];
    }
    HostParameterChanges changes(8, 8);
    HostEventList in(8), out(128);
    Event note{};
    note.type = Event::kNoteOnEvent;
    note.noteOn = {0, 60, 0, 0.8f, 0, -1};
    const unsigned char editorNote[] = {0x90, 64, 100};

    ProcessData data{};
    data.numSamples = kFrames;
    data.numOutputs = 8;
    data.outputs = outputs.data();
    data.inputParameterChanges = &changes;
    data.inputEvents = &in;
    data.outputEvents = &out;

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changes.clear();
        int32 index = 0;
        changes.addParameterData(47012000, index)->addPoint(0, 0.75, index);
        in.clear();
        in.addEvent(note);
        out.clear();
        for (int i = 0; i < 4; ++i)
            component->writeMidi(editorNote, 3);
        state.ResumeTiming();
        const std::uint64_t before = krqx::bench::threadMallocCount();
        component->process(data);
        allocations += krqx::bench::threadMallocCount() - before;
        benchmark::DoNotOptimize(outputs[0].silenceFlags);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    component->setActive(false);
    component->terminate();
}
BENCHMARK(BM_ProcessBlockWithEditorNotes);

} // namespace
