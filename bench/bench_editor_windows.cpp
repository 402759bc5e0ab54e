// One opening and closing of the editor's user interface, as the host view does it: a new view
// with its menu bar and main widget, the add-ons' menus, the reopen pass that opens every
// default editor window (two test add-ons with three default editors each), then every window
// closed, the view removed and all deferred deletions done. Reports the time per cycle and
// the heap bytes a cycle leaves behind (goal 0).
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/support/TestAddOnControl.h"
#include "genericeditor/tests/support/TestAddOnFiles.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "testsupport/QtTestApplication.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

long long heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Host {
public:
    Host() {
        testApplication();
        for (const char* name : {"a.so", "b.so"})
            host_test::installTestAddOn(root.path(), QLatin1String(name));
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        component = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        component->createMemAPI();
        int addOn = 0;
        for (const TAddOnDescriptor* descriptor : *component->modules()) {
            auto* control = static_cast<TestAddOnControl*>(
                descriptor->plugIn->GP_queryInterface(kTestAddOnControlId));
            controls << control;
            const QUuid guid = QUuid::createUuid();
            QList<TestEditorSpec> editors;
            for (int i = 1; i <= 3; ++i) {
                TestEditorSpec spec;
                spec.guid = guid;
                spec.menuPath = QStringLiteral("&Add-on %1[/]Editor %2").arg(++addOn).arg(i);
                spec.flags = kGPOpenByDefault;
                editors << spec;
            }
            control->setEditors(editors);
        }
    }
    ~Host() {
        component->Release();
        settle();
    }

    // The test add-ons record the events they hear; that record is theirs, not the host's.
    void forgetAddOnEvents() {
        for (TestAddOnControl* control : std::as_const(controls))
            control->clearEvents();
    }

    bool ready() const { return component->memapi() && component->modules()->size() == 2; }

    // One view: built, its default editors opened, closed and removed.
    int cycle() {
        auto* view = new QWidget;
        view->resize(1014, 703);
        auto* bar = new QMenuBar(view);
        QWidget* main = component->mainWidget(view);
        main->setGeometry(0, 24, 1014, 679);
        CUserInterfaceServer* ui = component->userInterfaceServer();
        ui->UI_assignContext(bar, main);
        component->createUIElements(ui);
        ui->UI_triggerSavedUILoading(true);
        const int windows = static_cast<int>(main->children().size());
        ui->CS_closeEditor(nullptr);
        settle();
        ui->UI_assignContext(nullptr, nullptr);
        delete view;
        settle();
        return windows;
    }

private:
    QTemporaryDir root;
    CompIMPInitialise_vst_rack_qx* component = nullptr;
    QList<TestAddOnControl*> controls;
};

void BM_BuildAndCloseEditorWindows(benchmark::State& state) {
    Host host;
    if (!host.ready()) {
        state.SkipWithError("the test add-ons or the memory API are missing");
        return;
    }
    host.cycle(); // the first cycle makes what lives as long as the process
    long long left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.forgetAddOnEvents();
        const long long before = heapInUse();
        state.ResumeTiming();
        benchmark::DoNotOptimize(host.cycle());
        state.PauseTiming();
        host.forgetAddOnEvents();
        left += heapInUse() - before;
        state.ResumeTiming();
    }
    state.counters["heap_bytes_left_per_cycle"] =
        static_cast<double>(left) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildAndCloseEditorWindows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
