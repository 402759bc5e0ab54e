// The road of a parameter change through the model service over the served parameter model, on
// the Qt thread: a view's write through its proxy until the instrument's bytes are at the send
// bridge (and the views of the parameter have been told), and a change of the model, as a
// message from the instrument makes it, until the observing view has been called. Reports the
// time and the heap allocations per change.
#include "bench/CountingView.h"
#include "bench/PartVolumeService.h"
#include "bench/TimedRun.h"
#include "cma/sysex/SysExEnvelope.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace CMA_vst_rack_qx;

constexpr short kVolume = krqx::bench::PartVolumeService::kVolume;
constexpr int kBoundPart = 3;
constexpr std::uint64_t kMessageBytes = 10; // F0 43 1n 7F 03, three address bytes, data, F7

// A view of a part's volume bound by its named address.
class NamedView : public krqx::bench::CountingView {
public:
    explicit NamedView(IMemAPI& api) {
        setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        api.MAPI_assignServer(this, kBoundPart);
        calls = 0;
    }
};

// The part volumes served, a view that writes one of them and a view that observes it.
class Road : public krqx::bench::PartVolumeService {
public:
    Road() {
        writer = std::make_unique<NamedView>(*api);
        observer = std::make_unique<NamedView>(*api);
        writer->setInformation(0.0); // the loops start at 1
    }
    ~Road() {
        writer.reset();
        observer.reset();
    }

    std::unique_ptr<NamedView> writer;
    std::unique_ptr<NamedView> observer;
};

void BM_ViewWriteToInstrumentBytes(benchmark::State& state) {
    Road road;
    const std::uint64_t bytesBefore = road.bridge.bytes;
    const long callsBefore = road.observer->calls;
    double value = 0;
    krqx::bench::measurePerChange(state, [&] {
        value = value < 127 ? value + 1 : 0; // a change every time
        road.writer->setInformation(value);
    });
    const auto changes = static_cast<std::uint64_t>(state.iterations());
    if (road.bridge.bytes - bytesBefore != changes * kMessageBytes ||
        road.observer->calls - callsBefore != static_cast<long>(changes) ||
        road.observer->last != static_cast<int>(value))
        state.SkipWithError("a change did not reach the bridge or the view");
}
BENCHMARK(BM_ViewWriteToInstrumentBytes);

void BM_ModelChangeToObserver(benchmark::State& state) {
    Road road;
    ModelParams<unsigned char>& block = road.part(kBoundPart);
    const std::uint64_t bytesBefore = road.bridge.bytes;
    const long callsBefore = road.observer->calls;
    // Changed as a message from the instrument changes it: nothing is sent back.
    road.assistant.getGroupIdTool()->setup(GroupId_FromInstrument);
    unsigned char value = 0;
    krqx::bench::measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < 127 ? value + 1 : 0);
        block.set(value, kVolume, false);
    });
    road.assistant.getGroupIdTool()->returns();
    if (road.observer->calls - callsBefore != static_cast<long>(state.iterations()) ||
        road.observer->last != value || road.bridge.bytes != bytesBefore)
        state.SkipWithError("a change did not reach the view, or was sent back");
}
BENCHMARK(BM_ModelChangeToObserver);

} // namespace

BENCHMARK_MAIN();
