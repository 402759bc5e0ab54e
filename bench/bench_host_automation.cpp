// Host automation as a DAW sends it: setVSTValue of a part volume on the host's audio thread
// (the benchmark's thread), through the bridge's queue and thread, the memory API and the model,
// to the parameter change's bytes at a recording port pair of the in-process MIDI system. It
// reports the time per change until the bytes arrive, and the heap allocations the calling
// thread made per change (the audio thread must make none). A second case starts one step
// earlier, at a point of a parameter queue in the audio component's process, and counts the
// allocations inside process.
#include "bench/MallocCounter.h"
#include "bench/PerChange.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ports/TInputOutput.h"
#include "platform/midi/BackendChoice.h"
#include "platform/midi/virtual/VirtualEndpoints.h"
#include "platform/vst3/host/HostMessage.h"
#include "platform/vst3/host/HostParameterChanges.h"
#include "testsupport/QtTestApplication.h"
#include "vst/plugin/component/ConnectTable.h"
#include "vst/plugin/component/ConnectionMessages.h"
#include "vst/plugin/component/VstJ5v.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace {

using namespace EditorValues;

constexpr unsigned kPartOneVolume = 47012000;

// Counts the part volume changes that reach it, and lets the caller wait for the next.
class RecordingPortPair {
public:
    // A message may come in more than one packet (on the transport's thread).
    void received(const unsigned char* bytes, int length) {
        for (int i = 0; i < length; ++i) {
            if (bytes[i] == 0xF0)
                assembled = 0;
            if (assembled < message.size())
                message[assembled] = bytes[i];
            ++assembled;
            if (bytes[i] == 0xF7)
                complete();
        }
    }
    void complete() {
        // f0 43 1n 7f 03 37 00 0e vv f7: part 1's volume.
        if (assembled != 10 || message[5] != 0x37 || message[6] != 0x00 || message[7] != 0x0E)
            return;
        {
            std::lock_guard lock(mutex);
            ++changes;
        }
        arrived.notify_all();
    }
    bool waitFor(std::uint64_t count) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(5), [&] { return changes >= count; });
    }
    std::uint64_t count() {
        std::lock_guard lock(mutex);
        return changes;
    }

    MidiSys_vst_rack_qx::VirtualSource source{"Recorder", "Port 1"};
    MidiSys_vst_rack_qx::VirtualDestination destination{
        "Recorder", "Port 1",
        [this](const unsigned char* bytes, int length) { received(bytes, length); }};

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::uint64_t changes = 0;
    std::array<unsigned char, 16> message{};
    std::size_t assembled = 0;
};

// The plug-in's controller as far as automation needs it: plain = round(normalised * 127).
class Controller : public VstIControllerInterface {
public:
    const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() override { return &none; }
    void setAudioPortList(const char**) override {}
    const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() override {
        return &noMidi;
    }
    void setMidiOutPort(const char*) override {}
    void editorPartSyncMidiCh(unsigned) override {}
    void storeUserBank(VoiceBank::Bank, int) override {}
    void setVSTManageParameter(unsigned, int) override {}
    void setInitialStartFileLoad(bool) override {}
    bool isConnectAudioPort() override { return true; }
    bool isSetVSTValue(unsigned, double normalized, int& value) override {
        value = static_cast<int>(std::lround(normalized * 127));
        return true;
    }
    void changeLatencyTrigger() override {}
    bool isConnectAudioPortHost() override { return false; }
    bool isHostReadyForSetPort() override { return false; }

private:
    std::vector<VSTiAudioPort::AudioPortInfo> none;
    std::vector<VSTiMidiPort::MidiOutPortInfo> noMidi;
};

struct Editor {
    Editor() {
        qputenv(MidiSys_vst_rack_qx::kBackendVariable, "virtual");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QDir(root.path()).mkpath(QStringLiteral("Plugins"));
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        testApplication();
        getVSTEditorConnectObject(&editor);
        editor->setVstControllerInterface(&controller);
        editor->setVSTHostType(VSTHostType::kHostTypeDAW);
        editor->initialize();
        getVSTObserverObject(&observer, nullptr, kPartOneVolume, 47, 12, 0, nullptr,
                             VstIObserver::kParamModeMulti, nullptr, nullptr);
        editor->addObserver(observer);
        editor->connectSimpleNotifier();
        auto* bridge = static_cast<CVSTEditorConnect*>(editor);
        TInputOutput* pair = bridge->editorHost()->inputOutput(1);
        pair->updatePortsList();
        std::array<QUuid, 2> chosen{pair->plugs(false).firstKey(), pair->plugs(true).firstKey()};
        pair->selectPorts(chosen.data(), 1);
        bridge->memoryApi()->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u,
                                              IMemAPI::kPostNotify);
    }
    ~Editor() {
        editor->removeObserver(observer);
        observer->release();
        editor->setVstControllerInterface(nullptr);
        editor->release();
    }

    QTemporaryDir root;
    QTemporaryDir config;
    RecordingPortPair recorder;
    Controller controller;
    VstIEditorConnect* editor = nullptr;
    VstIObserver* observer = nullptr;
};

// One editor for every case: the framework runs each case more than once.
Editor& sharedEditor() {
    static Editor editor;
    return editor;
}

// A new value every time, kept across cases and runs: the model sends a change only.
int nextValue() {
    static int value = 0;
    value = value % 100 + 10;
    return value;
}

// Each iteration: prepare(value) with a new value, then send(), whose allocations on this thread
// are counted, then a wait until the change's bytes are at the port.
template <class Prepare, class Send>
void measureChanges(benchmark::State& state, Editor& editor, Prepare prepare, Send send) {
    std::uint64_t expected = editor.recorder.count();
    std::uint64_t allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        prepare(nextValue());
        const std::uint64_t before = krqx::bench::threadMallocCount();
        send();
        allocations += krqx::bench::threadMallocCount() - before;
        if (!editor.recorder.waitFor(++expected)) {
            state.SkipWithError("the change did not reach the port");
            break;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    krqx::bench::reportPerChange(state, seconds, allocations);
}

void BM_HostAutomationToThePort(benchmark::State& state) {
    Editor& editor = sharedEditor();
    double normalized = 0;
    measureChanges(
        state, editor, [&](int value) { normalized = value / 127.0; },
        [&] { editor.editor->setVSTValue(kPartOneVolume, normalized); });
}
BENCHMARK(BM_HostAutomationToThePort)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The audio component with the editor's connect object, named to it as the controller's
// connection message names it.
struct ConnectedComponent {
    explicit ConnectedComponent(VstIEditorConnect* editor)
        : component(Steinberg::IPtr<VstJ5v>::adopt(new VstJ5v)) {
        ConnectTable::add(editor);
        component->initialize(nullptr);
        auto message =
            Steinberg::IPtr<Steinberg::Vst::HostMessage>::adopt(new Steinberg::Vst::HostMessage);
        message->setMessageID(ConnectionMessages::kConnect);
        message->getAttributes()->setBinary(ConnectionMessages::kConnectBinary, &editor,
                                            sizeof editor);
        component->notify(message.get());
        component->setActive(true);
        connect = editor;
    }
    ~ConnectedComponent() {
        component->setActive(false);
        component->terminate();
        ConnectTable::remove(connect);
    }

    Steinberg::IPtr<VstJ5v> component;
    VstIEditorConnect* connect = nullptr;
};

void BM_ProcessPointToTheInstrumentsBytes(benchmark::State& state) {
    using namespace Steinberg::Vst;
    Editor& editor = sharedEditor();
    ConnectedComponent plugin(editor.editor);
    HostParameterChanges changes(4, 4);
    ProcessData data{};
    data.numSamples = 64;
    data.inputParameterChanges = &changes;
    measureChanges(
        state, editor,
        [&](int value) {
            changes.clear();
            Steinberg::int32 index = 0;
            changes.addParameterData(kPartOneVolume, index)->addPoint(0, value / 127.0, index);
        },
        [&] { plugin.component->process(data); });
}
BENCHMARK(BM_ProcessPointToTheInstrumentsBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
