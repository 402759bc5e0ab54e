// The reverb window's two busiest paths, each per change: a Decay value from the instrument
// (as the block's notifier hands it to the window) through the window's tick to the repainted
// envelope graph, and one step of a slider drag from the mouse event to the value written into
// the device memory API, which sends it to the instrument. Reports the heap allocations per
// change beside the time; the goal is well under a thirtieth of the 30 ms tick and none.
#include "addons/effects/reverb/family/ReverbModel.h"
#include "addons/effects/reverb/family/ZlmReverbEditor.h"
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/qt/YJ5VCanvasImp.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "bench/AllocCounter.h"
#include "bench/OnlineDeviceMemApi.h"

#include <QMouseEvent>
#include <QTimerEvent>
#include <benchmark/benchmark.h>

namespace {

using namespace console_test;
using RoomWindow = ZlmReverbEditorIEditorExtensions<ZlmReverbRoomEditor>;

// The editor's port pair to the simulated instrument, counting the messages leaving.
class CountingPair : public TransportPortPair {
public:
    using TransportPortPair::TransportPortPair;
    bool write(int length, const void* data) override {
        ++written;
        return TransportPortPair::write(length, data);
    }
    int written = 0;
};

void tick(ZlmEditor& window) {
    QTimerEvent event(window.tickTimerId());
    QCoreApplication::sendEvent(&window, &event);
}

void mouse(QWidget& window, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
    QCoreApplication::sendEvent(&window, &event);
}

void BM_DecayFromTheInstrumentToTheRepaintedGraph(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testApplication();
    RoomWindow window;
    window.show();
    QCoreApplication::processEvents();
    tick(window);
    window.repaint();
    int decay = 0;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        decay = decay == 40 ? 10 : 40;
        window.parameterChanged(static_cast<int>(reverb::kDecay), decay);
        tick(window);
        window.repaint();
    }
    state.counters["allocs/change"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecayFromTheInstrumentToTheRepaintedGraph)->Unit(benchmark::kMicrosecond);

// The same change drawn by the toolkit alone into a canvas of the window's size, without the
// widget's own paint (Qt's painter and backing store), to tell the two costs apart.
void BM_DecayFromTheInstrumentToTheGraphsCanvas(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testApplication();
    RoomWindow window;
    YJ5VOnscreenCanvasImp surface{YRect{0, 0, 312, 166}};
    YOnscreenCanvas canvas{&surface};
    YGuiEditor* layout = window.guiEditor();
    YEvent* event = nullptr;
    std::uint64_t time = 0;
    layout->DoUpdate(&canvas, time, kHPX_Rect0000);
    int decay = 0;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        decay = decay == 40 ? 10 : 40;
        window.parameterChanged(static_cast<int>(reverb::kDecay), decay);
        layout->DoIdle(event, {500, 500}, 0, 0, time += 30);
        layout->DoUpdate(&canvas, time, kHPX_Rect0000);
    }
    state.counters["allocs/change"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecayFromTheInstrumentToTheGraphsCanvas)->Unit(benchmark::kMicrosecond);

void BM_SliderDragStepToTheInstrumentsBytes(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testApplication();
    krqx::bench::OnlineDeviceMemApi<CountingPair> connected;
    {
        RoomWindow window;
        window.show();
        window.EX_postInitialize(connected.api);
        tick(window);
        const reverb::SliderPlace& decay = reverb::kSliders[8];
        const QPoint start(static_cast<int>(decay.at.x) + 20, static_cast<int>(decay.at.y) + 7);
        mouse(window, QEvent::MouseButtonPress, start, Qt::LeftButton);
        int step = 0;
        const std::uint64_t before = krqx::bench::allocationCount();
        for (auto _ : state) {
            step = step == 20 ? 0 : 20;
            const int written = connected.pair.written;
            mouse(window, QEvent::MouseMove, start + QPoint(step, 0), Qt::LeftButton);
            // The write may wait for the event loop; the step ends when its bytes have left.
            while (connected.pair.written == written)
                QCoreApplication::processEvents();
        }
        state.counters["allocs/step"] =
            benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                               benchmark::Counter::kAvgIterations);
        mouse(window, QEvent::MouseButtonRelease, start, Qt::NoButton);
    }
}
BENCHMARK(BM_SliderDragStepToTheInstrumentsBytes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
