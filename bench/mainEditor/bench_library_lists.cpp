// The library panels' lists at the sizes of the factory contents: the arpeggio panel's bank view
// (every arpeggio type and "Off") and the wave panel's category view (every waveform) built from
// the device memory API, a search keystroke over each list, and one page of rows painted. Reports
// the time and heap allocations per build, per keystroke and per page.
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "bench/DeviceMemApi.h"
#include "bench/TimedRun.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using krqx::bench::reportPerUnit;
using krqx::bench::RunCost;

// The device memory API of the editor and a window for the panels, made once.
struct Road {
    Road() {
        api = krqx::bench::newDeviceMemApi(this, server);
        window = std::make_unique<QWidget>();
        window->resize(1014, 679);
        arpeggio = new LibraryArpeggio(window.get(), nullptr);
        arpeggio->initialize(api);
        arpeggio->loadState({LibraryProgram::BankView});
        wave = new LibraryWave(window.get(), nullptr);
        wave->initialize(api);
        window->show();
        arpeggio->show();
        wave->show();
    }
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    CAppServervst_rack_qx* server = nullptr;
    // Made once the application exists.
    std::unique_ptr<QWidget> window;
    LibraryArpeggio* arpeggio = nullptr;
    LibraryWave* wave = nullptr;
};

Road& road() {
    static Road* r = new Road;
    return *r;
}

void BM_ArpeggioBankViewBuilt(benchmark::State& state) {
    Road& r = road();
    const RunCost cost = krqx::bench::timedRun(state, [&] { r.arpeggio->setPartSF(0, 0); });
    reportPerUnit(state, cost, "build", r.arpeggio->bankView()->itemCount());
}
BENCHMARK(BM_ArpeggioBankViewBuilt)->Unit(benchmark::kMillisecond);

void BM_WaveCategoryViewBuilt(benchmark::State& state) {
    Road& r = road();
    const RunCost cost = krqx::bench::timedRun(state, [&] { r.wave->setPartElement(0, 0); });
    reportPerUnit(state, cost, "build", r.wave->categoryView()->itemCount());
}
BENCHMARK(BM_WaveCategoryViewBuilt)->Unit(benchmark::kMillisecond);

// One keystroke of the search field: the word grows by a character, or shrinks back.
void searchKeystroke(benchmark::State& state, CLibraryList* list) {
    int n = 0;
    const RunCost cost = krqx::bench::timedRun(
        state, [&] { list->search((n++ % 2) ? QStringLiteral("0") : QStringLiteral("00")); });
    reportPerUnit(state, cost, "keystroke", list->itemCount());
}

void BM_ArpeggioSearchKeystroke(benchmark::State& state) {
    Road& r = road();
    r.arpeggio->setPartSF(0, 0);
    searchKeystroke(state, r.arpeggio->bankView());
    r.arpeggio->bankView()->search(QString());
}
BENCHMARK(BM_ArpeggioSearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_WaveSearchKeystroke(benchmark::State& state) {
    Road& r = road();
    r.wave->setPartElement(0, 0);
    searchKeystroke(state, r.wave->categoryView());
    r.wave->categoryView()->search(QString());
}
BENCHMARK(BM_WaveSearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_OnePageOfRowsPainted(benchmark::State& state) {
    Road& r = road();
    r.arpeggio->setPartSF(0, 0);
    CLibraryList* list = r.arpeggio->bankView();
    list->allOpen();
    list->setScrollOffset(list->getLineCount() / 2);
    QImage page(list->size(), QImage::Format_ARGB32_Premultiplied);
    const RunCost cost = krqx::bench::timedRun(state, [&] {
        page.fill(Qt::transparent);
        list->render(&page, QPoint(), QRegion(), QWidget::DrawChildren);
    });
    reportPerUnit(state, cost, "page", list->getPageLines());
}
BENCHMARK(BM_OnePageOfRowsPainted)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
