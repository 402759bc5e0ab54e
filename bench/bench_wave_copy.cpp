// Copying a wave image from one wave to another through the content server's wave-memory
// hooks. The image moves through one fixed piece buffer, so the heap allocations per copy stay
// at zero whatever the image size; the counter reports them beside the time.
#include "bench/AllocCounter.h"
#include "contsrv/files/File.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr unsigned int MaxImage = 4u << 20;

// A wave memory of two preallocated waves: id 1 the source, id 2 every new wave.
class TwoWaveServer : public Server {
public:
    using Server::Server;
    unsigned int getWaveId(unsigned int) override { return 2; }
    unsigned int getWaveAddress(unsigned int id) override { return id; }
    unsigned int receiveWaveImageFromMemory(void* data, unsigned int size, unsigned int,
                                            unsigned int offset) override {
        std::memcpy(data, source.data() + offset, size);
        return 1;
    }
    unsigned int sendWaveImageToMemory(void* data, unsigned int size, unsigned int,
                                       unsigned int offset) override {
        std::memcpy(target.data() + offset, data, size);
        return 1;
    }

    std::vector<unsigned char> source = std::vector<unsigned char>(MaxImage, 0x5A);
    std::vector<unsigned char> target = std::vector<unsigned char>(MaxImage, 0);
};

void BM_CopyWaveImage(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    manager.lock();
    auto server = std::make_unique<TwoWaveServer>(&manager, 1, 1, 1, 2, 1, 1, 1, "/no-presets",
                                                  "/bench-wave-copy", true);
    manager.unlock();
    const auto size = static_cast<unsigned int>(state.range(0));
    unsigned int id = 0;
    unsigned int address = 0;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(server->copyWaveImage(1, size, id, address));
    }
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters["allocs_per_copy"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["pieces_per_copy"] = static_cast<double>((size + 4095) / 4096);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
    server.reset();
    File::remove("/bench-wave-copy*");
}
BENCHMARK(BM_CopyWaveImage)->Arg(4096)->Arg(64 << 10)->Arg(MaxImage);

} // namespace

BENCHMARK_MAIN();
