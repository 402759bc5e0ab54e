// An effect page built on the shared effect form, shown in the main editor window and bound to
// another part inside one LateUpdater, as the part tree re-targets it: every control of the page
// is bound again and the current effect shown for the new part. Reports the time and heap
// allocations of one re-binding and how often the page itself painted for it (goal: once).
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/EffectTestPage.h"
#include "bench/TimedRun.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

void BM_EffectPageRebindUnderLateUpdater(benchmark::State& state) {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    auto* page = new EffectTestPage(&window);
    page->resize(515, 540);
    page->initialize(session.api);
    page->setPart(0);
    page->effectSelect(EffectSuperClass::EffectChorus);
    // The window opens on the mixer screen, where the edit frame lies past its right edge and a
    // page is never painted: the page is measured on the edit screen, as a musician sees it.
    window.setEditScreenVisible(true);
    window.show();
    window.edit(page);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    int part = 0;
    const int paintsBefore = page->paints;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        part = (part + 1) % 16;
        {
            CEditor::LateUpdater late(page);
            page->setPart(part);
        }
        // Paints that the re-binding left queued come now, inside the measured step.
        QCoreApplication::processEvents();
        return page->part() == part && page->dialChorusSend->channel() == part;
    });
    const double rebinds = static_cast<double>(state.iterations());
    state.counters["us_per_rebind"] = cost.seconds / rebinds * 1e6;
    state.counters["allocs_per_rebind"] = static_cast<double>(cost.allocations) / rebinds;
    state.counters["page_paints_per_rebind"] = (page->paints - paintsBefore) / rebinds;
    window.edit(nullptr);
    delete page;
}
BENCHMARK(BM_EffectPageRebindUnderLateUpdater)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
