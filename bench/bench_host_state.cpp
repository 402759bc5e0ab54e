// The editor's whole state (preferences and document) saved into a host's stream, and loaded
// back into the editor host, as a DAW does with its project: time, bytes of the block and heap
// allocations per operation.
#include "bench/AllocCounter.h"
#include "genericeditor/persist/ClientIStream.h"
#include "genericeditor/tests/support/DeviceHost.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

const Y_GUID kNone(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

// A stream over a buffer of its own, rewound before every use.
struct BufferStream {
    BufferStream() : stream(new ClientIStream(nullptr, kNone, false)) {
        device.setBuffer(&bytes);
        device.open(QIODevice::ReadWrite);
        stream->setIODevice(device);
    }
    ~BufferStream() { stream->Release(); }
    void restart(bool clear) {
        if (clear)
            bytes.clear();
        device.seek(0);
    }
    QByteArray bytes;
    QBuffer device;
    ClientIStream* stream;
};

host_test::DeviceHost& editor() {
    static host_test::DeviceHost host;
    return host;
}

void BM_SaveHostState(benchmark::State& state) {
    host_test::DeviceHost& host = editor();
    BufferStream out;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        out.restart(true);
        if (host.persistence()->Save(out.stream, false) != S_OK)
            state.SkipWithError("Save failed");
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = static_cast<double>(out.bytes.size());
}
BENCHMARK(BM_SaveHostState)->Unit(benchmark::kMillisecond);

void BM_LoadHostState(benchmark::State& state) {
    host_test::DeviceHost& host = editor();
    BufferStream block;
    if (host.persistence()->Save(block.stream, false) != S_OK) {
        state.SkipWithError("Save failed");
        return;
    }
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        block.restart(false);
        if (host.persistence()->Load(block.stream) != S_OK)
            state.SkipWithError("Load failed");
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = static_cast<double>(block.bytes.size());
}
BENCHMARK(BM_LoadHostState)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
