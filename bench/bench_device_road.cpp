// The road of a parameter change through the device memory API with the instrument's whole
// vocabulary, on the Qt thread: a view's write through its proxy until the instrument's bytes
// reach the memory API's MIDI output (the update path raising no flag that is already up), and a
// parameter change received from the instrument until the observing view has been called.
// Reports the time and the heap allocations per change.
#include "bench/CountingMemAPI.h"
#include "bench/CountingView.h"
#include "bench/TimedRun.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace EditorValues;

constexpr short kPart = 3;
using krqx::bench::CountingMemAPI;

class NamedView : public krqx::bench::CountingView {
public:
    explicit NamedView(J5VIMemAPI_vst_rack_qx& api) {
        setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        api.MAPI_assignServerPart(this, kPart);
        calls = 0;
    }
};

class Road {
public:
    Road() {
        api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        writer = std::make_unique<NamedView>(*api);
        observer = std::make_unique<NamedView>(*api);
        // The first change raises the edit flags and sets up what later ones reuse.
        writer->setInformation(1.0);
    }
    ~Road() {
        writer.reset();
        observer.reset();
        api->Release();
        server->release();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    CountingMemAPI* api = new CountingMemAPI;
    std::unique_ptr<NamedView> writer;
    std::unique_ptr<NamedView> observer;
};

void BM_DeviceViewWriteToInstrumentBytes(benchmark::State& state) {
    Road road;
    const long messagesBefore = road.api->messages;
    const long callsBefore = road.observer->calls;
    double value = 1;
    krqx::bench::measurePerChange(state, [&] {
        value = value < 127 ? value + 1 : 0; // a change every time
        road.writer->setInformation(value);
    });
    const auto changes = static_cast<long>(state.iterations());
    if (road.api->messages - messagesBefore != changes ||
        road.observer->calls - callsBefore != changes ||
        road.observer->last != static_cast<int>(value))
        state.SkipWithError("a change did not reach the MIDI output or the view");
}
BENCHMARK(BM_DeviceViewWriteToInstrumentBytes);

void BM_DeviceReceivedChangeToObserver(benchmark::State& state) {
    Road road;
    // The editor's own message for the part's volume, received back with other values.
    unsigned char message[CountingMemAPI::kLongestMessage];
    const int length = road.api->lastLength;
    std::memcpy(message, road.api->last, static_cast<std::size_t>(length));
    const long messagesBefore = road.api->messages;
    const long callsBefore = road.observer->calls;
    unsigned char value = 1;
    krqx::bench::measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < 127 ? value + 1 : 0);
        message[length - 2] = value;
        road.api->MAPI_receiveMIDI(length, message);
    });
    if (length < 9 || road.observer->calls - callsBefore != static_cast<long>(state.iterations()) ||
        road.observer->last != value || road.api->messages != messagesBefore)
        state.SkipWithError("a change did not reach the view, or was sent back");
}
BENCHMARK(BM_DeviceReceivedChangeToObserver);

} // namespace

BENCHMARK_MAIN();
