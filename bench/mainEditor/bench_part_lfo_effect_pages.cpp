// Two part-common pages shown in the main editor window: a click on a user-wave template of the
// LFO page until the graph has repainted (the step editor's and the graph's coalescing timers are
// stepped, not waited for), and the part effect page moved to another part (its blocks, pages and
// 22 notifiers bound again) until it has repainted. Reports the time and heap allocations of each.
#include "addons/mainEditor/editors/partcommon/PartCommonEffect.h"
#include "addons/mainEditor/editors/partcommon/PartCommonLFO.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "bench/TimedRun.h"
#include "bench/mainEditor/ShownEditorPage.h"

#include <QCoreApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// A page of the class shown in the window's edit area, bound to part 2.
template <class Page> struct ShownPage : ShownEditorPage<Page> {
    explicit ShownPage(EditorSession& session)
        : ShownEditorPage<Page>(session, [](Page& page) { page.setPart(2); }) {}
};

void BM_LfoTemplateUntilGraphRepainted(benchmark::State& state) {
    EditorSession session;
    ShownPage<PartCommonLFO> shown(session);
    PartCommonLFO* page = shown.page;
    COnOffButton* const buttons[] = {page->templateSawup, page->templateSawdown};
    auto* sliderTimer = page->userLfo->findChild<QTimer*>(QStringLiteral("updateTimer"));
    int round = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        if (!sliderTimer)
            sliderTimer = page->userLfo->findChild<QTimer*>(QStringLiteral("updateTimer"));
        buttons[++round & 1]->click();
        QCoreApplication::processEvents();
        // Both coalescing timers are stepped: the step editor's, then the graph's.
        if (sliderTimer && sliderTimer->isActive()) {
            sliderTimer->stop();
            page->userLfo->sliderUpdate();
        }
        const bool pending = page->lfoGraph->graphUpdatePending();
        if (pending)
            page->lfoGraph->graphUpdate();
        QCoreApplication::processEvents();
        return pending;
    });
    const double clicks = static_cast<double>(state.iterations());
    state.counters["us_per_template"] = cost.seconds / clicks * 1e6;
    state.counters["allocs_per_template"] = static_cast<double>(cost.allocations) / clicks;
}
BENCHMARK(BM_LfoTemplateUntilGraphRepainted)->Unit(benchmark::kMicrosecond);

void BM_EffectPageToAnotherPart(benchmark::State& state) {
    EditorSession session;
    ShownPage<PartCommonEffect> shown(session);
    int part = 2;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        part = (part + 1) % 16;
        shown.page->setPart(part);
        QCoreApplication::processEvents();
        return shown.page->notifier(PartCommonEffect::kNotifiers - 1)->channel() == part;
    });
    const double binds = static_cast<double>(state.iterations());
    state.counters["ms_per_part"] = cost.seconds / binds * 1e3;
    state.counters["allocs_per_part"] = static_cast<double>(cost.allocations) / binds;
}
BENCHMARK(BM_EffectPageToAnotherPart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
