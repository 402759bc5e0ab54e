// The effect window's 30 ms idle pass: an open layout of thirty knobs polled against its
// storage with nothing changed (what every open effect window runs all the time), and one
// value change reaching its knob and being repainted.
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/qt/YJ5VCanvasImp.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"
#include "bench/AllocCounter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kControls = 30;

struct OpenLayout : LayoutFixture {
    OpenLayout() {
        open([](TestLayoutEditor& e) {
            for (int i = 0; i < kControls; ++i) {
                // Ten knobs to a row, three rows: i = 29 gives x = 279 and y = 110, so the last
                // knob ends at 309 by 140, inside the 312 by 166 canvas.
                const std::int64_t x = (i % 10) * 31;
                const std::int64_t y = (i / 10) * 55;
                // The modulo keeps each tag below kCount; once i reaches kCount the tags start
                // again from 0 and knobs share them.
                e.AddControl(YAnimDial::Create(&e, {x, y, x + 30, y + 30}, i % layout_tags::kCount,
                                               nullptr, 31, 30, {}, 4, 30, 330, 15, 15));
            }
        });
        // Paints once before any timing. Members are initialised before this body runs, so canvas
        // is ready here.
        editor.DoUpdate(&canvas, 0, kHPX_Rect0000);
    }
    // The point 500, 500 lies outside the canvas, away from the knobs.
    void idle(std::uint64_t time) { editor.DoIdle(&event, {500, 500}, 0, 0, time); }

    // Declared before canvas, which takes its address and is destroyed first.
    YJ5VOnscreenCanvasImp surface{YRect{0, 0, 312, 166}};
    YOnscreenCanvas canvas{&surface};
};

// One application serves both benchmarks and their reruns. Qt keeps references to argc and argv,
// hence the statics, and reads the platform variable during construction, so it is set first.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_zlm_idle";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

void BM_IdlePassNothingChanged(benchmark::State& state) {
    App();
    OpenLayout layout;
    std::uint64_t time = 0;
    // An uncounted pass, so that first-time work stays out of the allocation figure.
    layout.idle(time += 30);
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        layout.idle(time += 30);
        benchmark::DoNotOptimize(layout.editor.GetUpdateFlag());
    }
    state.counters["allocs/pass"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdlePassNothingChanged);

void BM_OneValueChangeRepainted(benchmark::State& state) {
    App();
    OpenLayout layout;
    std::uint64_t time = 0;
    float value = 0.0f;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        // Alternates 0.75, 0, 0.75, so every iteration stores a different value from the last.
        value = value > 0.5f ? 0.0f : 0.75f;
        layout.storage.SetNormalizedValue(layout_tags::kMix, value);
        // The idle pass polls the storage, so it must precede the repaint; it also advances the
        // time that DoUpdate receives.
        layout.idle(time += 30);
        layout.editor.DoUpdate(&layout.canvas, time, kHPX_Rect0000);
    }
    state.counters["allocs/change"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneValueChangeRepainted);

} // namespace

BENCHMARK_MAIN();
