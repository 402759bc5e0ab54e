// The model assistant's heaviest jobs, run through its job dispatch against a real content server
// working in a temporary folder: a stored multi reflected with the stored voices of its sixteen
// parts, and the voice of the voice state's edit buffer stored into a user bank. Reports time and
// heap allocations per job.
#include "bench/AllocCounter.h"
#include "bench/ServedAssistant.h"
#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobResult.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"

#include "contsrv/content/ContentTypes.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned char kUserBankLsb = 8;
constexpr unsigned int kStoredMulti = 0;

// The assistant and its content server (ServedAssistant), and its jobs run through its dispatch.
struct Served : krqx::bench::ServedAssistant {
    // One job through the assistant's dispatch, with a reply: the job's result.
    unsigned int run(unsigned int event, std::initializer_list<std::uint32_t> values) {
        EvtSrv_vst_rack_qx::MemoryHolder request(JobEventPayloadSize);
        EvtSrv_vst_rack_qx::MemoryHolder reply(JobEventPayloadSize);
        writeJobPayload(event, request, values);
        request.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        assistant->receiveMain("", event, &request, &reply);
        std::uint8_t result = 0;
        reply.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        reply.readU8(result);
        return result;
    }
};

template <typename Job> void measure(benchmark::State& state, Job job) {
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        if (!job()) {
            state.SkipWithError("the job failed");
            break;
        }
    }
    state.counters["allocs_per_job"] =
        static_cast<double>(krqx::bench::allocationCount() - before) /
        static_cast<double>(state.iterations());
}

void BM_MultiReflectWithSixteenVoices(benchmark::State& state) {
    Served served;
    served.assistant->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti,
                                  StmcSrv_vst_rack_qx::StateTyp_GeneralMain);
    MultiParameterModel& multi = *served.assistant->getCoreModel()->multi();
    // Sixteen stored voices, each selected by its part, and the multi itself stored.
    for (unsigned int part = 0; part < 16; ++part) {
        served.run(EvtTyp_StoreOfMixVoice, {part, 63, kUserBankLsb, part});
        multi.part(part)->voice.set(63, 0, false);
        multi.part(part)->voice.set(kUserBankLsb, 1, false);
        multi.part(part)->voice.set(static_cast<unsigned char>(part), 2, false);
    }
    if (served.run(EvtTyp_StoreOfMix, {kStoredMulti, 0}) != JOB::Result_Accepted) {
        state.SkipWithError("the multi was not stored");
        return;
    }
    measure(state, [&] {
        return served.run(EvtTyp_ReflectOfMulti, {ContSrv_vst_rack_qx::ContType_MultiTemplate,
                                                  kStoredMulti, 1}) == JOB::Result_Done;
    });
}

void BM_VoiceStore(benchmark::State& state) {
    Served served;
    served.assistant->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice,
                                  StmcSrv_vst_rack_qx::StateTyp_GeneralMain);
    measure(state, [&] {
        return served.run(EvtTyp_StoreOfVoice, {63, kUserBankLsb, 5}) == JOB::Result_Done;
    });
}

BENCHMARK(BM_MultiReflectWithSixteenVoices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VoiceStore)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
