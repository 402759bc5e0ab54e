// The part pages in the main editor window: the general page moved to another part (every
// control re-bound, one visibility pass); every parameter the general page shows changed, as a
// received voice brings them, until the page has repainted; and a slot switch on the
// arpeggiator page. Reports the time and heap allocations of each step.
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/editors/partcommon/PartCommonGeneral.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "bench/TimedRun.h"
#include "bench/mainEditor/PageParameterSweep.h"
#include "bench/mainEditor/ShownEditorPage.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A page of the class shown in the window's edit area, bound to part 2.
template <class Page> struct ShownPage : ShownEditorPage<Page> {
    explicit ShownPage(EditorSession& session)
        : ShownEditorPage<Page>(session, [](Page& page) { page.setPart(2); }) {}
};

void BM_GeneralPageToAnotherPart(benchmark::State& state) {
    EditorSession session;
    ShownPage<PartCommonGeneral> shown(session);
    int part = 2;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        part = (part + 1) % 16;
        shown.page->setPart(part);
        QCoreApplication::processEvents();
        return shown.page->textVolume->channel() == part;
    });
    const double binds = static_cast<double>(state.iterations());
    state.counters["us_per_bind"] = cost.seconds / binds * 1e6;
    state.counters["allocs_per_bind"] = static_cast<double>(cost.allocations) / binds;
}
BENCHMARK(BM_GeneralPageToAnotherPart)->Unit(benchmark::kMicrosecond);

void BM_GeneralPageVoiceReceived(benchmark::State& state) {
    EditorSession session;
    ShownPage<PartCommonGeneral> shown(session);
    const std::vector<const TMemProxy_vst_rack_qx*> proxies =
        pageProxies(*shown.page, QLatin1String("FE"));
    int round = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        ++round;
        writeRangeEnds(*session.api, proxies, round & 1);
        QCoreApplication::processEvents();
        return true;
    });
    const double voices = static_cast<double>(state.iterations());
    state.counters["ms_per_voice"] = cost.seconds / voices * 1e3;
    state.counters["allocs_per_voice"] = static_cast<double>(cost.allocations) / voices;
    state.counters["parameters"] = static_cast<double>(proxies.size());
}
BENCHMARK(BM_GeneralPageVoiceReceived)->Unit(benchmark::kMillisecond);

void BM_ArpeggiatorSlotSwitch(benchmark::State& state) {
    EditorSession session;
    ShownPage<PartCommonArpeggiator> shown(session);
    CRadioButton* tabs[] = {shown.page->btnArp1, shown.page->btnArp2, shown.page->btnArp3,
                            shown.page->btnArp4, shown.page->btnArp5};
    int slot = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        slot = (slot + 1) % PartCommonArpeggiator::kSlots;
        tabs[slot]->click();
        QCoreApplication::processEvents();
        return shown.page->currentSlot() == slot;
    });
    const double switches = static_cast<double>(state.iterations());
    state.counters["us_per_switch"] = cost.seconds / switches * 1e6;
    state.counters["allocs_per_switch"] = static_cast<double>(cost.allocations) / switches;
}
BENCHMARK(BM_ArpeggiatorSlotSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
