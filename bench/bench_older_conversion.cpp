// The older-series converters on whole records, each converted into this editor's content data
// by the converter the station server makes: a normal voice (its common block, eight elements
// and its arpeggio part set from the field tables), a drum voice (its keys) and a multi (its
// common block and sixteen parts). These are the conversions an older project's import runs
// for every item it holds. Reports the heap allocations of one conversion beside its time.
#include "appcs/converter/ContentConverter.h"
#include "appcs/tests/support/OlderRecords.h"
#include "bench/AllocCounter.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using ContSrv_vst_rack_qx::ContentConverter_vst_rack_qx;
using ContSrv_vst_rack_qx::Data;
using Conversion = unsigned int (ContentConverter_vst_rack_qx::*)(Data&, Data&);

// An older multi record: a name and sixteen parts, every other byte 0.
constexpr std::size_t olderMultiSize = 1483;

void convertRecord(benchmark::State& state, Conversion conversion, AppcsTest::Bytes record) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    manager.lock();
    auto converter = std::make_unique<ContentConverter_vst_rack_qx>(
        &manager, CMA_vst_rack_qx::SystemModelSpec{1, 1, 1, 3});
    manager.unlock();
    Data input(ContSrv_vst_rack_qx::OpenMode_ReadWrite, static_cast<unsigned int>(record.size()));
    std::memcpy(input.getPayload(), record.data(), record.size());
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        Data output;
        input.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        if ((converter.get()->*conversion)(input, output) !=
            ContSrv_vst_rack_qx::ContSrvResult_Success) {
            state.SkipWithError("the record was not converted");
            break;
        }
        benchmark::DoNotOptimize(output.getPayloadLength());
    }
    state.counters["allocs_per_record"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(convertRecord, NormalVoice, &ContentConverter_vst_rack_qx::convertNormalVoice,
                  AppcsTest::normalVoice("Pad", 2, 1).bytes())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(convertRecord, DrumVoice, &ContentConverter_vst_rack_qx::convertDrumVoice,
                  AppcsTest::drumVoice("Kit", 13, 0).bytes())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(convertRecord, Multi, &ContentConverter_vst_rack_qx::convertMulti,
                  AppcsTest::Record(olderMultiSize).text(0, "Multi").bytes())
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
