// Writing a project container of several megabytes from the work area and reading it back into
// another work area, timed against reading the finished file's bytes raw in the same run. Items
// pass through one fixed piece buffer, so each direction should cost about one raw pass over the
// bytes; the ratios report how close they come, with the heap allocations per round trip.
#include "bench/AllocCounter.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/SilentProjectFileHost.h"
#include "contsrv/waveform/WaveformData.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

using namespace ContSrv_vst_rack_qx;

namespace {

using Host = test::SilentProjectFileHost;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// contents x 1 MiB arpeggio-sized files, written to a container and extracted again.
void containerRoundTrip(benchmark::State& state) {
    const auto contents = static_cast<unsigned int>(state.range(0));
    Host source("/bench-pf/source/");
    Host target("/bench-pf/target/");
    std::vector<_ContentInfo> infos;
    std::string bytes(1u << 20, '\0');
    for (unsigned int i = 0; i < contents; ++i) {
        for (std::size_t j = 0; j < bytes.size(); ++j) {
            bytes[j] = static_cast<char>(i + j);
        }
        const std::string name = "content" + std::to_string(i);
        std::string path;
        source.getWorkDirectory(path, ContType_Song);
        File::setFile((path + name).c_str(), bytes.data(), bytes.size());
        infos.push_back({i, name, name, 0, {}});
    }
    const char* copyPath = "/bench-pf/copy.pkdm";
    std::vector<unsigned char> raw;
    double writeTime = 0;
    double readTime = 0;
    double rawTime = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = krqx::bench::allocationCount();
        const auto t0 = Clock::now();
        Data buffer;
        {
            _ContSrvResult result{};
            ProjectFile writer(&buffer, OpenMode_Write, &source, 1, result);
            writer.saveContentData(ContType_Song, infos);
        }
        const auto t1 = Clock::now();
        {
            _ContSrvResult result{};
            ProjectFile reader(&buffer, OpenMode_Read, &target, 0, result);
            std::vector<ProjectFile::EntryElement> list;
            reader.getEntryList(list, ContType_Song, ContentNumber_All);
            if (reader.loadContentData(ContType_Song, list) != 1) {
                state.SkipWithError("extraction failed");
                break;
            }
        }
        const auto t2 = Clock::now();
        allocations += krqx::bench::allocationCount() - before;
        state.PauseTiming();
        File::remove(copyPath);
        File::setFile(copyPath, buffer.getPayload(), buffer.getPayloadLength());
        raw.assign(buffer.getPayloadLength(), 0);
        state.ResumeTiming();
        const auto t3 = Clock::now();
        {
            File file(copyPath, OpenMode_Read);
            file.fread(raw.data(), raw.size(), ContSrvResult_ReadError);
        }
        const auto t4 = Clock::now();
        benchmark::DoNotOptimize(raw.data());
        writeTime += seconds(t0, t1);
        readTime += seconds(t1, t2);
        rawTime += seconds(t3, t4);
    }
    File::remove("/bench-pf/*");
    if (rawTime > 0) {
        state.counters["write/raw"] = writeTime / rawTime;
        state.counters["read/raw"] = readTime / rawTime;
    }
    state.counters["allocs/trip"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * std::int64_t{contents} * (1 << 20));
}
BENCHMARK(containerRoundTrip)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
