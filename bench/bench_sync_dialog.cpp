// A whole automatic synchronisation from the simulated instrument of the console's tests over the
// in-process MIDI system: once through the synchronisation dialog (offscreen), which copies its
// panel's choices into the manager, starts it and follows every report in its bar, and once the
// same run started on the manager directly. Both report the editor's CPU time (the process's less
// the simulated instrument's own) as a share of the time the run's bytes take on a MIDI wire; the
// difference of the two is what the dialog and its bar add. The dialog's run also reports the
// bar's paints per changed percentage.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/tests/support/PaintCount.h"
#include "bench/DeviceMemApi.h"
#include "bench/WireShare.h"
#include "console/maps/EditorValues.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/HostPortPair.h"
#include "console/tests/support/InstrumentImage.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/RecordingPrefs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <ctime>
#include <set>

namespace {

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;
using SyncWindow = SyncInitIEditorExtensions<SyncDialog_vst_rack_qx>;

constexpr int kRunDeadlineMs = 120000;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The host's port pair, counting what the editor receives.
class CountingPair : public HostPortPair {
public:
    using HostPortPair::HostPortPair;
    int read(int length, const void* bytes, bool withoutStatus, bool channel) override {
        received += static_cast<std::size_t>(length);
        return HostPortPair::read(length, bytes, withoutStatus, channel);
    }
    std::atomic<std::size_t> received{0};
};

// A device memory API in voice mode with the editor's port on the instrument's, chosen in the
// preferences as the setup panel stores it, and the instrument holding the editor's image.
struct Connected {
    Connected() : api(krqx::bench::newDeviceMemApi(this, server)) {
        pair.attach(api);
        // One pair carries both kinds of message; the port lists are the channel pair's.
        for (int index : {0, 1})
            api->MAPI_associate(&pair, &prefs, index, nullptr);
        CMidiPortNameManager* names = api->MAPI_getMidiPortNameManager();
        names->renew();
        prefs.setProperty(521, 1);
        for (bool output : {false, true}) {
            const QStringList list = names->getUSBSortedRealPortNameList(output);
            for (int i = 0; i < list.size(); ++i)
                if (list.at(i).contains(QStringLiteral("KORAL-RACK QX"))) {
                    prefs.setProperty(output ? 523 : 522,
                                      identityText(names->getPortGUIDFromUSBSortedList(i, output)));
                    prefs.setProperty(output ? 525 : 524, list.at(i));
                }
        }
        for (auto [id, value] : {std::pair{560, 1}, {561, 1}, {562, 1}, {563, 1}, {564, 0}})
            prefs.setProperty(id, value);
        api->MAPI_setPortsFromPreferences();
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, Mode::Voice, ~0u,
                              IMemAPI::kPostNotify);
        api->changeMode(Mode::Voice);
        // The instrument answers, as when it came online; the identity check runs then.
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
        instrument.answersActiveSense = true;
    }
    ~Connected() {
        pair.attach(nullptr);
        for (int index : {0, 1})
            api->MAPI_associate(nullptr, nullptr, index, nullptr);
        api->Release();
        server->release();
    }
    CAutoSyncManager& manager() { return *api->MAPI_getAutoSyncManager(); }
    // Runs until the manager's run ended; whether it completed.
    bool waitForEnd(const std::function<bool()>& start) {
        int end = -1;
        QEventLoop loop;
        QObject::connect(&manager(), &CSyncManager::syncAbort, &loop, [&](int percent) {
            end = percent;
            loop.quit();
        });
        QTimer::singleShot(kRunDeadlineMs, &loop, &QEventLoop::quit);
        if (!start())
            return false;
        if (end < 0)
            loop.exec();
        return end == 100;
    }
    bool direct() {
        return waitForEnd([&] {
            for (auto group : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent})
                manager().syncSwitch(group) = {SyncDirection_FromDevice, true};
            manager().syncSwitch(CSyncManager::kSwitchAllUserVoices) = {SyncDirection_FromDevice,
                                                                        false};
            return manager().start();
        });
    }
    // The first run sends the editor's image; the instrument answers the voice as sent.
    bool prepare() {
        for (auto group : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent})
            manager().syncSwitch(group) = {SyncDirection_ToDevice, true};
        if (!waitForEnd([&] { return manager().start(); }))
            return false;
        api->MAPI_allReceivedBulkProcess();
        instrument.setRun(InstrumentImage::kVoiceHeader,
                          InstrumentImage::voiceRun(instrument.messages()));
        return true;
    }
    std::size_t wireBytes() {
        instrument.forget();
        pair.received = 0;
        if (!direct())
            return 0;
        return pair.received + krqx::bench::bytesOf(instrument.messages());
    }

    FreshPortEnvironment environment;
    SimulatedInstrument instrument;
    VirtualInstrumentLink link{instrument};
    CountingPair pair{MidiSys_vst_rack_qx::BackendKind::Virtual, "krqx-editor", 1};
    // In memory, as the editor host keeps them.
    RecordingPrefs prefs;
    CAppServervst_rack_qx* server = nullptr;
    J5VIMemAPI_vst_rack_qx* api;
};

void reportEditorShare(benchmark::State& state, Connected& c, std::size_t wireBytes,
                       double cpuBefore, double instrumentBefore) {
    const double runs =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double wireSeconds = static_cast<double>(wireBytes) * krqx::bench::MidiWireSecondsPerByte;
    const double editor =
        (processCpuSeconds() - cpuBefore) - (c.instrument.ownCpuSeconds() - instrumentBefore);
    state.counters["editor_cpu_percent_of_wire_time"] = 100.0 * editor / runs / wireSeconds;
}

// Argument 1: through the dialog; 0: the manager started directly.
void BM_WholeSyncFromTheInstrument(benchmark::State& state) {
    const bool throughDialog = state.range(0) != 0;
    Connected c;
    if (!c.prepare()) {
        state.SkipWithError("the first run did not complete");
        return;
    }
    const std::size_t wireBytes = c.wireBytes();
    if (wireBytes == 0) {
        state.SkipWithError("the measuring run did not complete");
        return;
    }
    SyncWindow dialog(nullptr, nullptr);
    sync_test::PaintCount bar;
    std::set<int> percents;
    if (throughDialog) {
        dialog.EX_postInitialize(c.api);
        dialog.show();
        // The window's first exposure paints it whole and its controls fill their buffers: that
        // belongs to opening the window, not to the runs measured below.
        while (!(dialog.windowHandle() && dialog.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        dialog.syncBar->installEventFilter(&bar);
        QObject::connect(&c.manager(), &CSyncManager::syncProgress, &dialog,
                         [&](int percent) { percents.insert(percent); });
    }
    const auto viaDialog = [&] {
        return c.waitForEnd([&] {
            dialog.closeTimer.stop();
            dialog.state = SyncDialog_vst_rack_qx::Ready;
            dialog.syncBar->setPercent(0);
            QMetaObject::invokeMethod(&dialog, "updateGUI");
            dialog.startSync();
            return dialog.state == SyncDialog_vst_rack_qx::Running;
        });
    };
    const double cpuBefore = processCpuSeconds();
    const double instrumentBefore = c.instrument.ownCpuSeconds();
    krqx::bench::measureAgainstWire(state, wireBytes, "allocs_per_sync",
                                    [&] { return throughDialog ? viaDialog() : c.direct(); });
    reportEditorShare(state, c, wireBytes, cpuBefore, instrumentBefore);
    if (throughDialog) {
        const double runs =
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["bar_paints_per_run"] = bar.paints / runs;
        state.counters["distinct_percents"] = static_cast<double>(percents.size());
    }
}
BENCHMARK(BM_WholeSyncFromTheInstrument)
    ->ArgName("through_dialog")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
