// The note monitor of the bound main window in multi mode: notes handed in as the MIDI receive
// thread hands them to the memory API, until the window's thread has run them and the note
// lamps of both part mixers hold them; every note reads the sixteen parts' receive channels.
// One note, and a sixteen-note chord. Only the note-ons are timed and counted; the note-offs
// that make every pass start with dark lamps run outside. Reports the time and the heap
// allocations per note-on (per chord).
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "bench/AllocCounter.h"
#include "bench/PerChange.h"
#include "bench/QuietMemAPI.h"
#include "console/maps/EditorValues.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kPart = 4;
constexpr short kMultiPart = 47;
constexpr short kReceiveChannel = 2;

class NoteWindow {
public:
    NoteWindow() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        window->EX_postInitialize(api);
        // Each part on its own channel: a note on channel kPart lights part kPart alone.
        for (short part = 0; part < 16; ++part)
            api->MAPI_setIndParam(kMultiPart, kReceiveChannel, part, part, ~0u,
                                  IMemAPI::kPostNotify);
        window->setNoteMonitor(true);
        window->show();
        while (!(window->windowHandle() && window->windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~NoteWindow() {
        // The window clears its note callbacks in the memory API as it goes.
        delete window;
        api->Release();
        server->release();
    }
    int held(bool large) const {
        const CMixerPartSelect* button = large ? window->largePartMixer()->partSelectButton(kPart)
                                               : window->smallPartMixer()->partSelectButton(kPart);
        return button->heldNotes();
    }
    // Hands the notes in and runs what they posted; true when both mixers hold them all.
    bool play(int notes, bool on) {
        for (int n = 0; n < notes; ++n) {
            if (on)
                api->receiveNoteOn(kPart, 40 + n, 100);
            else
                api->receiveNoteOff(kPart, 40 + n, 0);
        }
        QCoreApplication::sendPostedEvents();
        const int want = on ? notes : 0;
        return held(true) == want && held(false) == want;
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    krqx::bench::QuietMemAPI* api = new krqx::bench::QuietMemAPI;
    MainEditorIEditorExtensions_vst_rack_qx* window =
        new MainEditorIEditorExtensions_vst_rack_qx(false, nullptr, nullptr);
};

void runNotes(benchmark::State& state, int notes) {
    NoteWindow monitor;
    if (monitor.window->isVoiceMode()) {
        state.SkipWithError("the window is not in multi mode");
        return;
    }
    double seconds = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = krqx::bench::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        const bool lit = monitor.play(notes, true);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += krqx::bench::allocationCount() - before;
        if (!lit || !monitor.play(notes, false)) {
            state.SkipWithError("the lamps of both mixers did not follow the notes");
            return;
        }
    }
    krqx::bench::reportPerChange(state, seconds, allocations);
}

void BM_NoteOnToBothLamps(benchmark::State& state) {
    runNotes(state, 1);
}
BENCHMARK(BM_NoteOnToBothLamps);

void BM_SixteenNoteChordToBothLamps(benchmark::State& state) {
    runNotes(state, 16);
}
BENCHMARK(BM_SixteenNoteChordToBothLamps);

} // namespace

BENCHMARK_MAIN();
