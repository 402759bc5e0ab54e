// Appending small values to a data buffer, with the number of times the buffer had to grow (it
// grows in whole steps of its first capacity, never per value), and writing and reading back a
// full content table.
#include "contsrv/content/Configuration.h"
#include "contsrv/files/Data.h"

#include <benchmark/benchmark.h>

using namespace ContSrv_vst_rack_qx;

namespace {

void appendValues(benchmark::State& state) {
    const auto values = static_cast<std::uint32_t>(state.range(0));
    std::uint64_t growths = 0;
    for (auto _ : state) {
        Data data;
        const unsigned int step = data.getCapacity();
        for (std::uint32_t i = 0; i < values; ++i) {
            data.write(i);
        }
        benchmark::DoNotOptimize(data.getPayload());
        growths += data.getCapacity() / step - 1;
    }
    state.counters["growths/buffer"] =
        benchmark::Counter(static_cast<double>(growths), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * values);
}
BENCHMARK(appendValues)->Arg(256)->Arg(4096);

void contentTableRoundTrip(benchmark::State& state) {
    std::vector<_ContentInfo> slots;
    for (unsigned int i = 0; i < 128; ++i) {
        slots.push_back({i, "Multi " + std::to_string(i), "", 0, {"0001-Waveform.wfm"}});
    }
    for (auto _ : state) {
        std::vector<_ContentInfo> list = slots;
        Configuration_vst_rack_qx("/bench/template.cfg", OpenMode_Write, &list)
            .setContentInfo(nullptr);
        Configuration_vst_rack_qx table("/bench/template.cfg", OpenMode_Read);
        std::vector<_ContentInfo>* read = nullptr;
        table.getContentInfo(read);
        benchmark::DoNotOptimize(read->size());
    }
    File::remove("/bench/*");
    state.SetItemsProcessed(state.iterations() * 128);
}
BENCHMARK(contentTableRoundTrip);

} // namespace

BENCHMARK_MAIN();
