// The voice library at the size of the factory contents: the category and the bank view built
// from the device memory API's voice list, a search keystroke over each, and a pick until the
// part's voice change has left the panel (offline: into the model, as the instrument's answer
// would be). Reports the time and heap allocations per build, per keystroke and per pick.
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "bench/DeviceMemApi.h"
#include "bench/TimedRun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using krqx::bench::reportPerUnit;
using krqx::bench::RunCost;

struct Road {
    Road() {
        api = krqx::bench::newDeviceMemApi(this, server);
        window = std::make_unique<QWidget>();
        window->resize(1014, 679);
        category = new LibraryVoice(window.get(), nullptr);
        category->initialize(api);
        bank = new LibraryVoice(window.get(), nullptr);
        bank->initialize(api);
        bank->loadState({LibraryProgram::BankView});
        window->show();
    }
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    CAppServervst_rack_qx* server = nullptr;
    std::unique_ptr<QWidget> window;
    LibraryVoice* category = nullptr;
    LibraryVoice* bank = nullptr;
};

Road& road() {
    static Road* r = new Road;
    return *r;
}

void BM_VoiceCategoryViewBuilt(benchmark::State& state) {
    Road& r = road();
    const RunCost cost = krqx::bench::timedRun(state, [&] { r.category->setPart(0); });
    reportPerUnit(state, cost, "build", r.category->categoryView()->itemCount());
}
BENCHMARK(BM_VoiceCategoryViewBuilt)->Unit(benchmark::kMillisecond);

void BM_VoiceBankViewBuilt(benchmark::State& state) {
    Road& r = road();
    const RunCost cost = krqx::bench::timedRun(state, [&] { r.bank->setPart(0); });
    reportPerUnit(state, cost, "build", r.bank->bankView()->itemCount());
}
BENCHMARK(BM_VoiceBankViewBuilt)->Unit(benchmark::kMillisecond);

void searchKeystroke(benchmark::State& state, CLibraryList* list) {
    int n = 0;
    const RunCost cost = krqx::bench::timedRun(
        state, [&] { list->search((n++ % 2) ? QStringLiteral("1") : QStringLiteral("12")); });
    reportPerUnit(state, cost, "keystroke", list->itemCount());
}

void BM_VoiceCategorySearchKeystroke(benchmark::State& state) {
    Road& r = road();
    r.category->setPart(0);
    searchKeystroke(state, r.category->categoryView());
}
BENCHMARK(BM_VoiceCategorySearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_VoiceBankSearchKeystroke(benchmark::State& state) {
    Road& r = road();
    r.bank->setPart(0);
    searchKeystroke(state, r.bank->bankView());
}
BENCHMARK(BM_VoiceBankSearchKeystroke)->Unit(benchmark::kMillisecond);

// A click on a voice: the list commits it and the panel changes the part's voice.
void BM_VoicePickToChange(benchmark::State& state) {
    Road& r = road();
    r.bank->setPart(0);
    CLibraryList* list = r.bank->bankView();
    int n = 0;
    const RunCost cost = krqx::bench::timedRun(state, [&] {
        list->moveCursor(n++ % 128);
        list->cursorCommit();
    });
    reportPerUnit(state, cost, "pick", list->itemCount());
}
BENCHMARK(BM_VoicePickToChange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
