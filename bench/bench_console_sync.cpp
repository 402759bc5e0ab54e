// A whole synchronisation from the instrument: the data synchronisation of the global and the
// current voice's groups (the system master blocks, the micro-tuning tables, the global
// parameters, the voice selection and the current voice) requested by the device memory API from
// the simulated instrument of the console's tests, block by block and parameter by parameter.
// The data synchronisation is measured because it starts at once; the automatic one waits for
// the instrument's active sensing first, which is time on the wire's clock, not the editor's.
// In multi mode the current group is the multi's current bulk: its run, the sixteen part-voice
// runs requested back to back, and sixteen mixing voices, each answer counted to its end; with
// nothing lost, nothing is asked for twice, and the counting itself (the bulk table's record of
// a run's blocks and the requests that are out) is measured on its own, per message.
//
// Over the in-process MIDI system: the run's time as a share of the time the same bytes (both
// directions) take on a MIDI wire (31,250 baud, 10 bits a byte), in wall time, in the process's
// CPU time, and in the editor's share of it (the process's less the simulated instrument's own);
// once with the threads where the system puts them, once with the process on one core.
// Over a private JACK server, for both synchronisations: the wall time of a run against the wire
// time, and where it goes.
#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/table/BulkTable.h"
#include "bench/DeviceMemApi.h"
#include "bench/WireShare.h"
#include "bench/WireTimeline.h"
#include "console/assistant/CBulkRequestStep.h"
#include "console/assistant/CJ5VBulkAssistant.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/InstrumentImage.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/MultiImage.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/TransportPortPair.h"
#include "console/types/Mode.h"
#include "testsupport/JackTestServer.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;

constexpr int kRunDeadlineMs = 120000;

// What the instrument answers of the editor's messages: parameter requests (3n) and bulk
// requests (2n) of the instrument's maker, but not the active-sense request that goes out twice a
// second whatever runs.
std::optional<krqx::bench::WireTimeline::Kind> answeredRequest(int length, const void* data) {
    const auto* m = static_cast<const unsigned char*>(data);
    if (length != 9 || m[0] != 0xF0 || m[1] != 0x43)
        return std::nullopt;
    const int kind = m[2] & 0xF0;
    const bool activeSense = m[5] == 0x70 && m[6] == 0x00 && m[7] == 0x06;
    if (kind == 0x20)
        return krqx::bench::WireTimeline::Kind::BulkRequest;
    if (kind == 0x30 && !activeSense)
        return krqx::bench::WireTimeline::Kind::ParameterRequest;
    return std::nullopt;
}

// The editor host's port pair, counting the bytes the editor receives and noting when its
// requests leave and the instrument's messages come in.
class CountingPair : public TransportPortPair {
public:
    using TransportPortPair::TransportPortPair;
    int read(int length, const void* bytes, bool withoutStatus, bool channel) override {
        received += static_cast<std::size_t>(length);
        ++messages;
        timeline.messageIn();
        return TransportPortPair::read(length, bytes, withoutStatus, channel);
    }
    bool write(int length, const void* data) override {
        if (const auto request = answeredRequest(length, data))
            timeline.requestOut(*request);
        return TransportPortPair::write(length, data);
    }
    std::atomic<std::size_t> received{0};
    std::atomic<std::size_t> messages{0};
    krqx::bench::WireTimeline timeline;
};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A device memory API in voice mode (or multi mode) on the given editor transport, with the
// instrument holding the editor's own image (sent by a first run, or in multi mode by a transfer
// of the current multi, to the instrument).
struct Connected {
    Connected(TLinuxMIDI* transport, SimulatedInstrument& instrument, Mode::Mode mode = Mode::Voice)
        : instrument(instrument), pair(transport, 1),
          api(krqx::bench::newDeviceMemApi(this, server)), mode(mode) {}
    // The host's chosen ports, as the editor host gives them; then, when its transport needs
    // it, the instrument connects back.
    bool open() {
        if (!pair.open())
            return false;
        pair.selectPorts(hostChosenPorts().data(), 0);
        return true;
    }
    bool prepare() {
        pair.attach(api);
        api->MAPI_associate(&pair, &prefs, 1, nullptr);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, mode, ~0u,
                              IMemAPI::kPostNotify);
        api->changeMode(mode);
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        if (mode == Mode::Multi)
            return prepareMulti();
        CDataSyncManager& manager = *api->MAPI_getDataSyncManager();
        for (auto group : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent})
            manager.syncSwitch(group) = {SyncDirection_ToDevice, true};
        if (!run())
            return false;
        // The instrument's last acknowledges of that run are not the measured run's.
        api->MAPI_allReceivedBulkProcess();
        instrument.setRun(InstrumentImage::kVoiceHeader,
                          InstrumentImage::voiceRun(instrument.messages()));
        for (auto group : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent})
            manager.syncSwitch(group) = {SyncDirection_FromDevice, true};
        return true;
    }
    ~Connected() {
        pair.attach(nullptr);
        api->MAPI_associate(nullptr, nullptr, 1, nullptr);
        api->Release();
        server->release();
    }
    // One whole run; false when it did not complete. Over JACK a run that failed while the
    // server reported late cycles runs again (twice at most): a late cycle can lose a request or
    // an answer, and the run then ends with the time-out after ten seconds. Such runs are
    // counted; a figure that holds one is the server's, not the editor's.
    bool run() {
        return repeatingLostRuns([&] { return runOnce(); });
    }
    // The bytes and messages of one run in both directions.
    std::size_t measureWireBytes() {
        const bool done = repeatingLostRuns([&] {
            instrument.forget();
            pair.received = 0;
            pair.messages = 0;
            return runOnce();
        });
        if (!done)
            return 0;
        wireMessages = pair.messages + instrument.messages().size();
        return pair.received + krqx::bench::bytesOf(instrument.messages());
    }

    SimulatedInstrument& instrument;
    CountingPair pair;
    CAppServervst_rack_qx* server = nullptr;
    J5VIMemAPI_vst_rack_qx* api;
    Mode::Mode mode;
    SettingsPrefs prefs;
    std::size_t wireMessages = 0;
    // The server's late cycles so far; none on the in-process system.
    std::function<int()> lateCycles;
    int runsLostToLateCycles = 0;
    double secondsLostToLateCycles = 0;

private:
    // The current multi sent to the instrument with the bulk transfer itself, which answers it
    // back; the data synchronisation moves the current group alone.
    bool prepareMulti() {
        if (!api->MAPI_trySetSyncReadyFlag())
            return false;
        int end = -1;
        QEventLoop loop;
        QObject::connect(api->qself(), &J5VQObject::bulkEnd, &loop, [&](bool complete) {
            end = complete ? 1 : 0;
            loop.quit();
        });
        QTimer::singleShot(kRunDeadlineMs, &loop, &QEventLoop::quit);
        instrument.forget();
        if (api->MAPI_prepareBulk(Bulk::CurrentMulti) != S_OK || api->MAPI_sendNextBulk() != S_OK)
            return false;
        if (end < 0)
            loop.exec();
        api->MAPI_allReceivedBulkProcess();
        api->MAPI_resetSyncReadyFlag();
        const MultiImage image = MultiImage::from(instrument.messages());
        if (end != 1 || !image.whole())
            return false;
        image.answerWith(instrument);
        CDataSyncManager& manager = *api->MAPI_getDataSyncManager();
        manager.syncSwitch(CSyncManager::kSwitchGlobal) = {SyncDirection_FromDevice, false};
        manager.syncSwitch(CSyncManager::kSwitchCurrent) = {SyncDirection_FromDevice, true};
        return true;
    }
    template <typename Attempt> bool repeatingLostRuns(Attempt attempt) {
        constexpr int kMostAttempts = 3;
        for (int attempts = 0; attempts < kMostAttempts; ++attempts) {
            const int late = lateCycles ? lateCycles() : 0;
            const auto start = std::chrono::steady_clock::now();
            pair.timeline.clear();
            if (attempt())
                return true;
            if (!lateCycles || lateCycles() == late)
                return false;
            ++runsLostToLateCycles;
            secondsLostToLateCycles +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        return false;
    }
    bool runOnce() {
        CDataSyncManager& manager = *api->MAPI_getDataSyncManager();
        // The loop wakes for the run's events only, so that the process's CPU time is the run's.
        int end = -1;
        QEventLoop loop;
        QObject::connect(&manager, &CSyncManager::syncAbort, &loop, [&](int percent) {
            end = percent;
            loop.quit();
        });
        QTimer::singleShot(kRunDeadlineMs, &loop, &QEventLoop::quit);
        if (!manager.start())
            return false;
        if (end < 0)
            loop.exec();
        return end == 100;
    }
};

// Keeps every thread of the process on the core the caller runs on while it lives, and gives
// the threads their own cores back at its end. Each message passes from the transport's thread to
// the receive threads and on to the Qt thread; spread over idle cores, every hand-off also pays
// for waking a core (on a virtual machine an exit to the host each time), which is the machine's
// cost, not the editor's work.
class OneCore {
public:
    OneCore() {
        cpu_set_t core;
        CPU_ZERO(&core);
        CPU_SET(sched_getcpu(), &core);
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            const pid_t thread = std::stoi(task.path().filename().string());
            cpu_set_t own;
            if (sched_getaffinity(thread, sizeof own, &own) == 0 &&
                sched_setaffinity(thread, sizeof core, &core) == 0)
                kept.emplace_back(thread, own);
        }
    }
    ~OneCore() {
        // A thread that ended meanwhile is gone with its mask.
        for (const auto& [thread, own] : kept)
            sched_setaffinity(thread, sizeof own, &own);
    }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    std::vector<std::pair<pid_t, cpu_set_t>> kept;
};

// Argument 1: the process on one core during the measured runs (see OneCore).
void measureWholeSync(benchmark::State& state, Mode::Mode mode) {
    SimulatedInstrument instrument;
    VirtualInstrumentLink link(instrument);
    Connected connected(VirtualInstrumentLink::editorTransport(), instrument, mode);
    if (!connected.open() || !connected.prepare()) {
        state.SkipWithError("the first run did not complete");
        return;
    }
    const std::size_t wireBytes = connected.measureWireBytes();
    if (wireBytes == 0) {
        state.SkipWithError("the measuring run did not complete");
        return;
    }
    std::optional<OneCore> oneCore;
    if (state.range(0) != 0)
        oneCore.emplace();
    const double cpuBefore = processCpuSeconds();
    const double instrumentBefore = instrument.ownCpuSeconds();
    std::size_t bulkRequests = 0;
    krqx::bench::measureAgainstWire(state, wireBytes, "allocs_per_sync", [&] {
        const bool done = connected.run();
        bulkRequests += connected.pair.timeline.split().bulkRequests;
        return done;
    });
    const double runs =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double wireSeconds = static_cast<double>(wireBytes) * krqx::bench::MidiWireSecondsPerByte;
    const double cpuPerRun = (processCpuSeconds() - cpuBefore) / runs;
    const double instrumentPerRun = (instrument.ownCpuSeconds() - instrumentBefore) / runs;
    // The process's CPU time holds the simulated instrument's too; the editor's is the rest.
    state.counters["cpu_percent_of_wire_time"] = 100.0 * cpuPerRun / wireSeconds;
    state.counters["editor_cpu_percent_of_wire_time"] =
        100.0 * (cpuPerRun - instrumentPerRun) / wireSeconds;
    state.counters["wire_messages"] = static_cast<double>(connected.wireMessages);
    // Each request once: nothing lost, nothing asked for again.
    state.counters["bulk_requests"] = static_cast<double>(bulkRequests) / runs;
}

void BM_WholeSyncFromTheInstrument(benchmark::State& state) {
    measureWholeSync(state, Mode::Voice);
}
BENCHMARK(BM_WholeSyncFromTheInstrument)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The current multi: its run, the sixteen part-voice runs and the mixing voices (33 requests).
void BM_WholeMultiSyncFromTheInstrument(benchmark::State& state) {
    measureWholeSync(state, Mode::Multi);
}
BENCHMARK(BM_WholeMultiSyncFromTheInstrument)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What counting adds to each message of the multi's current bulk when nothing is lost: the bulk
// table's lookup, which notes each block of the run under way, the footer's judgement whether
// the run came whole, and the request that is out taking the answer's end. No allocation.
void BM_CountingTheMultisRuns(benchmark::State& state) {
    CAppServervst_rack_qx* server = nullptr;
    J5VIMemAPI_vst_rack_qx* api = krqx::bench::newDeviceMemApi(&state, server);
    BDA_vst_rack_qx::BulkTable& table =
        *api->MAPI_getJ5VAssistant()->bulkAssistant()->bulkDumpAssistant()->getBulkTable();
    using BDA_vst_rack_qx::Address;
    using BDA_vst_rack_qx::BulkTable;
    // The answers' addresses, run by run: the multi's, each part's voice (of the holder of the
    // bank its part plays from), each mixing voice.
    std::vector<std::vector<Address>> runs;
    const auto run = [&](std::uint8_t mid, std::uint8_t low, BulkTable::Holder holder) {
        std::vector<Address> messages{Address(0x0E, mid, low)};
        for (const auto& block : table.holder(holder))
            messages.push_back(block.getAddress());
        messages.emplace_back(0x0F, mid, low);
        runs.push_back(std::move(messages));
    };
    run(0x5F, 0x00, BulkTable::Holder_Multi);
    for (std::uint8_t part = 0; part < 16; ++part)
        run(0x30, part,
            table.getMixPartBankType(part) == BDA_vst_rack_qx::MixPartBankType_Drum
                ? BulkTable::Holder_DrumVoice
                : BulkTable::Holder_NormalVoice);
    for (std::uint8_t part = 0; part < 16; ++part)
        runs.push_back({Address(0x0C, 0x31, part)});
    std::size_t messages = 0;
    for (const auto& messagesOfRun : runs)
        messages += messagesOfRun.size();

    CBulkRequestStep step;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&]() -> bool {
        for (const auto& answer : runs) {
            const Address& first = answer.front();
            step.open({{first.getHiAddress(), first.getMidAddress(), first.getLoAddress()},
                       Bulk::CurrentMulti});
            for (const Address& address : answer)
                benchmark::DoNotOptimize(table.getBulkBlockForBulkDump(address));
            const Address& last = answer.back();
            const bool whole = answer.size() == 1 || table.isLastRunWhole();
            if (step.answered({last.getHiAddress(), last.getMidAddress(), last.getLoAddress()},
                              whole) != CBulkRequestStep::Next::Advance)
                return false;
        }
        return true;
    });
    const double perMessage = static_cast<double>(state.iterations()) * messages;
    state.counters["messages"] = static_cast<double>(messages);
    state.counters["ns_per_message"] = cost.seconds / perMessage * 1e9;
    state.counters["allocs_per_message"] = static_cast<double>(cost.allocations) / perMessage;
    api->Release();
    server->release();
}
BENCHMARK(BM_CountingTheMultisRuns)->Unit(benchmark::kMicrosecond);

// Argument: JACK's period in frames at 48 kHz. Beside the wall time against the wire time it
// reports where a run's time goes, per run: the JACK period; the parameter and bulk requests,
// each of which waits for the instrument's answer before the next goes out (the part headers of
// a multi go out together and share their wait), and the time a request was out with its answer
// not yet in (JACK's latency, a period each way at the least, and the instrument's turn), also in
// periods per round trip; the rest, the editor's own turn between an answer and its next
// request; and within that the drains, the waits for the receive thread to finish what was
// received before the next feature starts.
void measureOverJack(benchmark::State& state, Mode::Mode mode) {
    const int frames = static_cast<int>(state.range(0));
    krqx::testsupport::JackTestServer server(frames);
    SimulatedInstrument instrument;
    JackInstrumentLink link(instrument);
    if (!server.running() || !link.ready()) {
        state.SkipWithError("jackd did not start");
        return;
    }
    Connected connected(
        new TLinuxMIDI(nullptr, MidiSys_vst_rack_qx::openMidiClient(
                                    MidiSys_vst_rack_qx::BackendKind::Jack, "krqx-editor")),
        instrument, mode);
    connected.lateCycles = [&] { return server.xruns(); };
    const auto fail = [&](const char* what) {
        const std::string why = std::string(what) + "; late cycles of the server so far: " +
                                std::to_string(server.xruns());
        state.SkipWithError(why.c_str());
    };
    if (!connected.open() || !link.connectAnswers() || !connected.prepare()) {
        fail("the first run over JACK did not complete");
        return;
    }
    const std::size_t wireBytes = connected.measureWireBytes();
    if (wireBytes == 0) {
        fail("the measuring run did not complete");
        return;
    }
    CMidiReceiveThread& receiveThread = *connected.api->receiveThread();
    const CMidiReceiveThreadSuper::DrainWaits drainsBefore = receiveThread.drainWaits();
    const int xrunsBefore = server.xruns();
    const double lostBefore = connected.secondsLostToLateCycles;
    krqx::bench::WireTimeline::Split waits;
    double wallSeconds = 0;
    krqx::bench::measureAgainstWire(state, wireBytes, "allocs_per_sync", [&] {
        const auto start = krqx::bench::WireTimeline::Clock::now();
        const bool done = connected.run();
        wallSeconds +=
            std::chrono::duration<double>(krqx::bench::WireTimeline::Clock::now() - start).count();
        // The timeline holds the run that completed.
        const krqx::bench::WireTimeline::Split split = connected.pair.timeline.split();
        waits.parameterRequests += split.parameterRequests;
        waits.bulkRequests += split.bulkRequests;
        waits.roundTrips += split.roundTrips;
        waits.waitingSeconds += split.waitingSeconds;
        return done;
    });
    const CMidiReceiveThreadSuper::DrainWaits drainsAfter = receiveThread.drainWaits();
    const double runs =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // The share of the wire time without the runs lost to late cycles (the benchmark's time
    // holds them).
    const double lostSeconds = connected.secondsLostToLateCycles - lostBefore;
    wallSeconds -= lostSeconds;
    const double wireSeconds = static_cast<double>(wireBytes) * krqx::bench::MidiWireSecondsPerByte;
    state.counters["percent_of_wire_time"] = 100.0 * wallSeconds / runs / wireSeconds;
    const double periodSeconds = frames / 48000.0;
    const auto roundTrips = static_cast<double>(waits.roundTrips);
    state.counters["jack_period_ms"] = 1000.0 * periodSeconds;
    state.counters["parameter_requests"] = static_cast<double>(waits.parameterRequests) / runs;
    state.counters["bulk_requests"] = static_cast<double>(waits.bulkRequests) / runs;
    state.counters["round_trips"] = roundTrips / runs;
    state.counters["instrument_wait_ms"] = 1000.0 * waits.waitingSeconds / runs;
    state.counters["periods_per_round_trip"] =
        roundTrips > 0 ? waits.waitingSeconds / roundTrips / periodSeconds : 0;
    state.counters["editor_turn_ms"] = 1000.0 * (wallSeconds - waits.waitingSeconds) / runs;
    state.counters["drains"] = (drainsAfter.count - drainsBefore.count) / runs;
    state.counters["drain_ms"] =
        1e-6 * static_cast<double>(drainsAfter.nanoseconds - drainsBefore.nanoseconds) / runs;
    // A late cycle can lose a request or an answer; the run then ends with the time-out.
    state.counters["xruns"] = (server.xruns() - xrunsBefore) / runs;
    state.counters["runs_lost_to_late_cycles"] = connected.runsLostToLateCycles;
    state.counters["wire_ms"] = 1000.0 * wireSeconds;
}
// A period a musician plays with (5.3 ms), and the tests' long one (43 ms).
void jackPeriods(benchmark::internal::Benchmark* bench) {
    bench->ArgName("period_frames")
        ->Arg(256)
        ->Arg(2048)
        ->UseRealTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

void BM_WholeSyncFromTheInstrumentOverJack(benchmark::State& state) {
    measureOverJack(state, Mode::Voice);
}
BENCHMARK(BM_WholeSyncFromTheInstrumentOverJack)->Apply(jackPeriods);

// The current multi: its run, the sixteen part-voice runs requested back to back, the sixteen
// mixing voices (33 requests in 18 round trips).
void BM_WholeMultiSyncFromTheInstrumentOverJack(benchmark::State& state) {
    measureOverJack(state, Mode::Multi);
}
BENCHMARK(BM_WholeMultiSyncFromTheInstrumentOverJack)->Apply(jackPeriods);

} // namespace

BENCHMARK_MAIN();
