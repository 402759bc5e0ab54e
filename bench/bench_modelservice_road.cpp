// The road of a parameter change through the model service over the served parameter model, on
// the Qt thread: a view's write through its proxy until the instrument's bytes are at the send
// bridge (and the views of the parameter have been told), and a change of the model, as a
// message from the instrument makes it, until the observing view has been called. Reports the
// time and the heap allocations per change.
#include "bench/AllocCounter.h"
#include "bench/ConsumingBridge.h"
#include "bench/CountingView.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/sysex/SysExEnvelope.h"
#include "cma/tests/support/EventPortEnvironment.h"
#include "modelservice/tests/support/TestModelService.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"
#include "testsupport/QtTestApplication.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace CMA_vst_rack_qx;

constexpr short kMultiPart = 10;
constexpr short kVolume = 11; // the part's "Volume", its index in the part's block
constexpr int kParts = 16;
constexpr int kBoundPart = 3;
constexpr std::uint64_t kMessageBytes = 10; // F0 43 1n 7F 03, three address bytes, data, F7

using krqx::bench::ConsumingBridge;

// A view of a part's volume bound by its named address.
class NamedView : public krqx::bench::CountingView {
public:
    explicit NamedView(IMemAPI& api) {
        setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        api.MAPI_assignServer(this, kBoundPart);
        calls = 0;
    }
};

// The served models of the model assistant with the model service over their part volumes.
class Road {
public:
    Road() {
        assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
        api->start([this](ModelServiceIMemAPI_vst_rack_qx& memApi) {
            for (short c = 0; c < kParts; ++c)
                memApi.addAssistantMap(QStringLiteral("kMultiPartParam8"),
                                       QStringLiteral("kVolume"), kMultiPart, kVolume, c, &part(c),
                                       kVolume);
        });
        writer = std::make_unique<NamedView>(*api);
        observer = std::make_unique<NamedView>(*api);
        // The delivery thread and the first delivery set up what later ones reuse.
        api->MAPI_memApiTaskObject(nullptr);
        writer->setInformation(0.0); // the loops start at 1
    }
    ~Road() {
        writer.reset();
        observer.reset();
        api->terminate();
        api->Release();
        server->release();
    }
    ModelParams<unsigned char>& part(int p) {
        return assistant.getCoreModel()->multi()->part(static_cast<unsigned int>(p))->param8;
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    cma_test::InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    ConsumingBridge bridge;
    Assistant assistant{
        &manager, CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}, &bridge};
    TestModelService* api = new TestModelService;
    std::unique_ptr<NamedView> writer;
    std::unique_ptr<NamedView> observer;
};

void report(benchmark::State& state, double seconds, std::uint64_t allocations) {
    const double changes = static_cast<double>(state.iterations());
    state.counters["allocs_per_change"] = static_cast<double>(allocations) / changes;
    state.counters["ns_per_change"] = seconds / changes * 1e9;
}

void BM_ViewWriteToInstrumentBytes(benchmark::State& state) {
    Road road;
    const std::uint64_t bytesBefore = road.bridge.bytes;
    const long callsBefore = road.observer->calls;
    double value = 0;
    const std::uint64_t allocationsBefore = krqx::bench::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        value = value < 127 ? value + 1 : 0; // a change every time
        road.writer->setInformation(value);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report(state, seconds, krqx::bench::allocationCount() - allocationsBefore);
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
    const std::uint64_t allocationsBefore = krqx::bench::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        value = static_cast<unsigned char>(value < 127 ? value + 1 : 0);
        block.set(value, kVolume, false);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report(state, seconds, krqx::bench::allocationCount() - allocationsBefore);
    road.assistant.getGroupIdTool()->returns();
    if (road.observer->calls - callsBefore != static_cast<long>(state.iterations()) ||
        road.observer->last != value || road.bridge.bytes != bytesBefore)
        state.SkipWithError("a change did not reach the view, or was sent back");
}
BENCHMARK(BM_ModelChangeToObserver);

} // namespace

BENCHMARK_MAIN();
