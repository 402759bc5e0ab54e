// The oscillator and pitch page in the main editor window: building, initialising, binding and
// first painting it; binding it to another element; and a change of every parameter its
// element shows, as a received voice brings them, until the page has repainted. Reports the
// time and heap allocations of each step.
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "bench/TimedRun.h"
#include "bench/mainEditor/ShownEditorPage.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_OscillatorPageBuildBindPaint(benchmark::State& state) {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    window.setEditScreenVisible(true);
    showWindow(window);
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        auto* page = new ElementOscillatorPitch(&window);
        page->initialize(session.api);
        page->setPartElement(2, 1);
        page->setVoiceType(false);
        window.edit(page);
        QCoreApplication::processEvents();
        const bool bound = page->textAttackTime->channel() == 2;
        window.edit(nullptr);
        delete page;
        return bound;
    });
    const double pages = static_cast<double>(state.iterations());
    state.counters["ms_per_page"] = cost.seconds / pages * 1e3;
    state.counters["allocs_per_page"] = static_cast<double>(cost.allocations) / pages;
}
BENCHMARK(BM_OscillatorPageBuildBindPaint)->Unit(benchmark::kMillisecond);

// The page bound to part 2, element 0, on the edit screen.
class ShownPage : public ShownEditorPage<ElementOscillatorPitch> {
public:
    explicit ShownPage(EditorSession& session)
        : ShownEditorPage(session, [](ElementOscillatorPitch& p) { p.setPartElement(2, 0); }) {}
};

void BM_OscillatorPageToAnotherElement(benchmark::State& state) {
    EditorSession session;
    ShownPage shown(session);
    int element = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        element = (element + 1) % 4;
        {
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
    std::vector<const TMemProxy_vst_rack_qx*> proxies;
    for (QObject* o : shown.page->findChildren<QObject*>())
        if (auto* proxy = dynamic_cast<const TMemProxy_vst_rack_qx*>(o);
            proxy && proxy->namedAddress().startsWith(QLatin1String("FC")))
            proxies.push_back(proxy);
    timeWholeWrites(state, *session.api, proxies, "element");
}
BENCHMARK(BM_OscillatorPageElementChangedWhole)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
