// The all-elements page shown in the main editor window: binding it to another part (the eight
// rows, the element switches and the voice pan switch, then the one repaint); and a change of
// every parameter its eight rows show, as a received voice brings them, until every row has
// repainted. Reports the time and heap allocations of each step.
#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementAllParam.h"
#include "bench/TimedRun.h"
#include "bench/mainEditor/ShownEditorPage.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The page bound to part 2 on the edit screen.
class ShownPage : public ShownEditorPage<ElementAll> {
public:
    explicit ShownPage(EditorSession& session)
        : ShownEditorPage(session, [](ElementAll& p) { p.setPart(2); }) {}
};

void BM_ElementAllPageToAnotherPart(benchmark::State& state) {
    EditorSession session;
    ShownPage shown(session);
    int part = 2;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        part = part == 2 ? 3 : 2;
        shown.page->setPart(part);
        QCoreApplication::processEvents();
        return shown.page->row(7)->dialLevel->channel() == part;
    });
    const double binds = static_cast<double>(state.iterations());
    state.counters["ms_per_part"] = cost.seconds / binds * 1e3;
    state.counters["allocs_per_part"] = static_cast<double>(cost.allocations) / binds;
}
BENCHMARK(BM_ElementAllPageToAnotherPart)->Unit(benchmark::kMillisecond);

void BM_ElementAllPageVoiceChangedWhole(benchmark::State& state) {
    EditorSession session;
    ShownPage shown(session);
    // Every parameter of the part's eight elements the rows show, each once.
    std::vector<const TMemProxy_vst_rack_qx*> proxies;
    QSet<QPair<short, short>> seen;
    for (QObject* o : shown.page->findChildren<QObject*>())
        if (auto* proxy = dynamic_cast<const TMemProxy_vst_rack_qx*>(o);
            proxy && proxy->namedAddress().startsWith(QLatin1String("FE0")) &&
            !seen.contains({proxy->element(), proxy->param()})) {
            seen.insert({proxy->element(), proxy->param()});
            proxies.push_back(proxy);
        }
    timeWholeWrites(state, *session.api, proxies, "voice");
}
BENCHMARK(BM_ElementAllPageVoiceChangedWhole)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
