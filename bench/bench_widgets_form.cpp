// An editor view as it opens: the designer form of every control made by the code uic generates
// from it (each property set by its setter or by name), bound with MAPI_assignServer to the first
// part and element of the device memory API, and painted for the first time inside a shown
// window (the offscreen platform's). Reports the time and heap allocations per form and per
// control of the form.
#include "bench/BoundForm.h"
#include "ui_ControlsForm.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using krqx::bench::Form;

void BM_DesignerFormMadeBoundAndPainted(benchmark::State& state) {
    Form road;
    road.form.resize(640, 400);
    road.showAndBind(0);
    int controls = 0;
    bool bound = true;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        auto view = std::make_unique<CBgFrame>(&road.form);
        Ui::ControlsForm ui;
        ui.setupUi(view.get());
        road.api->MAPI_assignServer(view.get(), 0, 0, 0);
        view->show();
        view->repaint();
        // The form's controls, each named by the form; the pop-up windows some of them make
        // are not counted.
        controls = 0;
        for (const QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            controls += child->objectName().isEmpty() ? 0 : 1;
        bound = bound && ui.cDial->memAPIReady() && ui.cEnvelopeEdit->memAPIReady() &&
                !ui.cDial->doubleBufferUpdate() && !ui.cEnvelopeEdit->doubleBufferUpdate();
    });
    if (!bound || controls == 0) {
        state.SkipWithError("a form's controls were not bound or not painted");
        return;
    }
    const double forms = static_cast<double>(state.iterations());
    state.counters["controls"] = controls;
    state.counters["us_per_form"] = cost.seconds / forms * 1e6;
    state.counters["allocs_per_form"] = static_cast<double>(cost.allocations) / forms;
    state.counters["us_per_control"] = cost.seconds / forms / controls * 1e6;
    state.counters["allocs_per_control"] = static_cast<double>(cost.allocations) / forms / controls;
}
BENCHMARK(BM_DesignerFormMadeBoundAndPainted)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
