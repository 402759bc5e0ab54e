// One opening of the main editor window as the host does it: GP_create(1) of the add-on, then
// EX_postInitialize with the host's device memory API until every view is bound, then the
// window deleted. Reports the time and the heap allocations of one opening.
#include "addons/mainEditor/shell/MainEditorAddOn.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "bench/AllocCounter.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "testsupport/QtTestApplication.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Host {
public:
    Host() {
        testApplication();
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        component = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        component->createMemAPI();
        addOn->GP_initialize(component->memapi(), component->userInterfaceServer());
    }
    ~Host() {
        addOn->Release();
        component->Release();
        settle();
    }
    bool ready() const { return component->memapi() != nullptr; }

    // One window made, bound and deleted; whether every view was bound.
    bool open() {
        QWidget* made = addOn->GP_create(1, nullptr);
        auto* window = dynamic_cast<MainEditorIEditorExtensions_vst_rack_qx*>(made);
        if (!window)
            return false;
        window->EX_postInitialize(component->memapi());
        const bool bound =
            !window->isInitializing() && window->keyboardPanel()->memapi() == window->memapi();
        delete window;
        settle();
        return bound;
    }

private:
    QTemporaryDir root;
    CompIMPInitialise_vst_rack_qx* component = nullptr;
    mainEditorAddOn_vst_rack_qx* addOn = new mainEditorAddOn_vst_rack_qx;
};

void BM_OpenMainEditorWindow(benchmark::State& state) {
    Host host;
    if (!host.ready() || !host.open()) {
        state.SkipWithError("the memory API or the window is missing");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = krqx::bench::allocationCount();
        benchmark::DoNotOptimize(host.open());
        allocations += krqx::bench::allocationCount() - before;
    }
    state.counters["allocations_per_open"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OpenMainEditorWindow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
