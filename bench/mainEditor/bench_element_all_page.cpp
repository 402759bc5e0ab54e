// The all-elements page shown in the main editor window: binding it to another part (the eight
// rows, the element switches and the voice pan switch, then the one repaint); and every
// parameter its eight rows show received from the instrument, as a voice brings them, until
// every row has repainted. Reports the time and heap allocations of each step.
#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementAllParam.h"
#include "bench/TimedRun.h"
#include "bench/mainEditor/ShownEditorPage.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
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

// A whole voice received from the instrument: every parameter the eight rows show arrives as
// the instrument's parameter change (the part set control before each element's change) and
// is handed to the model as received, alternately all lowest and all highest, until every row
// shows its new level and has repainted.
void BM_ElementAllPageVoiceReceivedWhole(benchmark::State& state) {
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
    const std::array<EditorMessages, 2> voices = extremeMessages(*session.api, proxies);
    QCoreApplication::processEvents();
    // The model holds the highest values: the lowest arrive first.
    std::size_t which = 0;
    int refused = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        refused += receiveAll(*session.api, voices[which]);
        QCoreApplication::processEvents();
        bool moved = refused == 0;
        for (int e = 0; e < 8; ++e) {
            const CPopupDial* level = shown.page->row(e)->dialLevel;
            moved = moved && level->value() == (which ? level->maximum() : level->minimum());
        }
        which ^= 1;
        return moved;
    });
    const double voicesReceived = static_cast<double>(state.iterations());
    state.counters["ms_per_voice"] = cost.seconds / voicesReceived * 1e3;
    state.counters["allocs_per_voice"] = static_cast<double>(cost.allocations) / voicesReceived;
    state.counters["messages"] = static_cast<double>(voices[0].size());
    state.counters["parameters"] = static_cast<double>(proxies.size());
}
BENCHMARK(BM_ElementAllPageVoiceReceivedWhole)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
