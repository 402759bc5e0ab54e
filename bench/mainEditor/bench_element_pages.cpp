// The oscillator and pitch page in the main editor window: building, initialising, binding and
// first painting it; binding it to another element; and a change of every parameter its
// element shows, as a received voice brings them, until the page has repainted. Reports the
// time and heap allocations of each step.
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "bench/TimedRun.h"
#include "bench/mainEditor/PageParameterSweep.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Spins the event loop until the platform window exists and is exposed, so it does not return on a
// platform that never exposes it. The extra round of events afterwards handles what is still
// queued, keeping the window's own first paint out of the timings that follow.
void showWindow(MainEditorIEditorExtensions_vst_rack_qx& window) {
    window.show();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void BM_OscillatorPageBuildBindPaint(benchmark::State& state) {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    window.setEditScreenVisible(true);
    showWindow(window);
    // The window is already shown, so a step covers only the page: construction, binding to part
    // 2, element 1, the first paint through the event loop, and the deletion.
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        auto* page = new ElementOscillatorPitch(&window);
        page->initialize(session.api);
        page->setPartElement(2, 1);
        page->setVoiceType(false);
        window.edit(page);
        QCoreApplication::processEvents();
        // Read while the page still exists; the result outlives the deletion below.
        const bool bound = page->textAttackTime->channel() == 2;
        window.edit(nullptr);
        delete page;
        return bound;
    });
    const double pages = static_cast<double>(state.iterations());
    // Seconds for the whole run become milliseconds per page: 0.5 s over 100 iterations gives 5
    // ms.
    state.counters["ms_per_page"] = cost.seconds / pages * 1e3;
    state.counters["allocs_per_page"] = static_cast<double>(cost.allocations) / pages;
}
BENCHMARK(BM_OscillatorPageBuildBindPaint)->Unit(benchmark::kMillisecond);

// Keeps one page bound to part 2, element 0 in a shown window. The window is declared before the
// page because the page's constructor takes its address. The session passed in must outlive this
// object, since the page is initialised with its api.
class ShownPage {
public:
    explicit ShownPage(EditorSession& session) : page(new ElementOscillatorPitch(&window)) {
        window.setEditScreenVisible(true);
        page->initialize(session.api);
        page->setPartElement(2, 0);
        showWindow(window);
        window.edit(page);
        QCoreApplication::processEvents();
    }
    ~ShownPage() {
        // Takes the page out of the window's edit area before deleting it, while the window still
        // exists.
        window.edit(nullptr);
        delete page;
    }
    MainEditorIEditorExtensions_vst_rack_qx window;
    ElementOscillatorPitch* page;
};

void BM_OscillatorPageToAnotherElement(benchmark::State& state) {
    EditorSession session;
    ShownPage shown(session);
    int element = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        // Runs 1, 2, 3, 0 and round again; as the page starts on element 0, each step binds a
        // different element.
        element = (element + 1) % 4;
        {
            // The inner block destroys the updater before events are processed, so its
            // destructor's work is done by the time the loop runs.
            CEditor::LateUpdater late(shown.page);
            shown.page->setPartElement(2, element);
        }
        QCoreApplication::processEvents();
        return shown.page->element() == element;
    });
    const double binds = static_cast<double>(state.iterations());
    state.counters["us_per_bind"] = cost.seconds / binds * 1e6;
    state.counters["allocs_per_bind"] = static_cast<double>(cost.allocations) / binds;
}
BENCHMARK(BM_OscillatorPageToAnotherElement)->Unit(benchmark::kMicrosecond);

void BM_OscillatorPageElementChangedWhole(benchmark::State& state) {
    EditorSession session;
    ShownPage shown(session);
    // Gathered once, outside the timed step, so the search through the page is not counted.
    const std::vector<const TMemProxy_vst_rack_qx*> proxies =
        pageProxies(*shown.page, QLatin1String("FC"));
    int round = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        ++round;
        // The flag alternates 1, 0, 1 from the first step, so consecutive steps never ask for the
        // same end.
        writeRangeEnds(*session.api, proxies, round & 1);
        QCoreApplication::processEvents();
        return true;
    });
    const double voices = static_cast<double>(state.iterations());
    state.counters["ms_per_element"] = cost.seconds / voices * 1e3;
    state.counters["allocs_per_element"] = static_cast<double>(cost.allocations) / voices;
    state.counters["parameters"] = static_cast<double>(proxies.size());
}
BENCHMARK(BM_OscillatorPageElementChangedWhole)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
