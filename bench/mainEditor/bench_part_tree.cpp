// The part tree in the main editor window, bound to the served parameter model: a part switch
// while an element page is shown (the tree and the page re-bound, painted once), and an element
// node copied and pasted onto another element over its pages. Reports the time and heap
// allocations of one step and how often the tree painted for a part switch (goal: once).
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/PaintCounter.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "bench/TimedRun.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// A click as the button reports it: pressed, checked, clicked.
void click(QAbstractButton* button) {
    button->click();
}

// The window on the edit screen with element 3's filter scale page shown.
struct ShownTree {
    ShownTree() {
        pane->initialize(session.api);
        pane->setPart(0);
        window.setEditScreenVisible(true);
        window.show();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        click(tree->selectElement3);
        click(tree->selectElementFilter);
        click(tree->selectElementFilterScale);
        QCoreApplication::processEvents();
    }
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    TreeAndInfo* pane = window.treeAndInfo();
    TreePart* tree = pane->partTree();
};

void BM_PartSwitchWithElementPageShown(benchmark::State& state) {
    ShownTree shown;
    PaintCounter paints(shown.tree);
    int part = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        part = (part + 1) % 16;
        paints.nextStep();
        shown.pane->setPart(part);
        QCoreApplication::processEvents();
        auto* page = qobject_cast<CPartEditor*>(shown.tree->currentPage());
        return page && page->part() == part;
    });
    const double steps = static_cast<double>(state.iterations());
    state.counters["us_per_switch"] = cost.seconds / steps * 1e6;
    state.counters["allocs_per_switch"] = static_cast<double>(cost.allocations) / steps;
    state.counters["tree_paints_per_switch"] = paints.count / steps;
}
BENCHMARK(BM_PartSwitchWithElementPageShown)->Unit(benchmark::kMicrosecond);

void BM_ElementCopyAndPaste(benchmark::State& state) {
    ShownTree shown;
    bool toSeven = true;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        click(toSeven ? shown.tree->selectElement3 : shown.tree->selectElement7);
        shown.tree->doCopy();
        click(toSeven ? shown.tree->selectElement7 : shown.tree->selectElement3);
        shown.tree->doPaste();
        toSeven = !toSeven;
        return shown.tree->flashTimerId() != 0;
    });
    const double steps = static_cast<double>(state.iterations());
    state.counters["us_per_copy_paste"] = cost.seconds / steps * 1e6;
    state.counters["allocs_per_copy_paste"] = static_cast<double>(cost.allocations) / steps;
}
BENCHMARK(BM_ElementCopyAndPaste)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
