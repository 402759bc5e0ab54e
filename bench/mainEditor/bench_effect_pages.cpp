// An effect page shown in the main editor window with its routing diagram in the normal voice
// type: one chorus send value set in the parameter model travels through the page's dial to the
// diagram, which redraws the knob and hands the frame its picture, and the frame repaints.
// Reports the time and heap allocations of one value and the diagram's paints per value, and
// the same value given to the diagram's slot alone.
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/EffectTestPage.h"
#include "bench/TimedRun.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// Counts the paint events the diagram receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void BM_SendValueToRepublishedDiagram(benchmark::State& state) {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    auto* page = new EffectTestPage(&window);
    page->resize(515, 540);
    page->initialize(session.api);
    page->setPart(0);
    page->effectSelect(EffectSuperClass::EffectChorus);
    EffectConnection* diagram = page->effectConnection();
    diagram->setType(EffectConnection::TypeNormalVoice);
    window.setEditScreenVisible(true);
    window.show();
    window.edit(page);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    PaintCounter counter;
    diagram->installEventFilter(&counter);

    const CPopupDial_vst_rack_qx& send = *page->dialChorusSend;
    int value = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        value = (value + 7) % 128;
        session.api->MAPI_setIndParam(send.element(), send.param(), send.channel(), value,
                                      session.api->MAPI_dirtyAllFlags(nullptr),
                                      IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
        return diagram->sendChorus() == value;
    });
    const double values = static_cast<double>(state.iterations());
    state.counters["us_per_value"] = cost.seconds / values * 1e6;
    state.counters["allocs_per_value"] = static_cast<double>(cost.allocations) / values;
    state.counters["diagram_paints_per_value"] = counter.paints / values;
    diagram->removeEventFilter(&counter);
    window.edit(nullptr);
    delete page;
}
BENCHMARK(BM_SendValueToRepublishedDiagram)->Unit(benchmark::kMicrosecond);

// The diagram's own share: the slot redraws the knob into the composed picture and hands it to
// the frame, with no event processing (so no paint) in the step.
void BM_SendValueIntoDiagram(benchmark::State& state) {
    EditorSession session;
    QWidget page;
    auto* diagram = new EffectConnection(&page);
    diagram->setType(EffectConnection::TypeNormalVoice);
    int value = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        value = (value + 7) % 128;
        diagram->setSendChorus(value);
        return diagram->sendChorus() == value;
    });
    const double values = static_cast<double>(state.iterations());
    state.counters["us_per_value"] = cost.seconds / values * 1e6;
    state.counters["allocs_per_value"] = static_cast<double>(cost.allocations) / values;
}
BENCHMARK(BM_SendValueIntoDiagram)->Unit(benchmark::kMicrosecond);

// An effect type received for the chorus until the shown parameter page has handled it: the
// 10 ms wait that gathers a burst, the sixteen cells named and re-read from the model, and the
// repaint. Types 16 and 19 alternate (six and seven cells in use).
void BM_TypeReceivedUntilCellsReread(benchmark::State& state) {
    EditorSession session;
    QWidget host;
    host.resize(503, 194);
    auto* page = new EffectParamChorus(&host);
    page->initialize(session.api);
    host.show();
    while (!(host.windowHandle() && host.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    const CVPopup_vst_rack_qx& type = *page->effectType;
    CExpress* seventh = page->effectTitleParam[6];
    bool seven = false;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        seven = !seven;
        session.api->MAPI_setIndParam(type.element(), type.param(), type.channel(), seven ? 19 : 16,
                                      session.api->MAPI_dirtyAllFlags(nullptr),
                                      IMemAPI::kPostNotify);
        while (seventh->text().isEmpty() == seven)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        return true;
    });
    const double types = static_cast<double>(state.iterations());
    state.counters["us_per_type"] = cost.seconds / types * 1e6;
    state.counters["allocs_per_type"] = static_cast<double>(cost.allocations) / types;
}
BENCHMARK(BM_TypeReceivedUntilCellsReread)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
