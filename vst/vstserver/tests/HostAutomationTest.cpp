// Host automation from the audio thread to the instrument: through the bridge's queue, the
// memory API and the real MIDI transport to the simulated instrument, filtered by the device
// mode and held back while the editor is busy.
#include "console/maps/EditorValues.h"
#include "console/types/Mode.h"
#include "testsupport/MidiText.h"
#include "testsupport/QtTestApplication.h"
#include "vst/vstserver/CVSTObserverManager.h"
#include "vst/vstserver/tests/support/BridgeFixture.h"

#include <QThread>

#include <map>
#include <mutex>
#include <thread>

using namespace bridge_test;
using namespace EditorValues;
using krqx::testsupport::hexBytes;

namespace {

constexpr unsigned kPartOneVolume = 47012000;

class HostAutomation : public ::testing::Test {
protected:
    HostAutomation() {
        bridge.setEditorValue(kEditorState, kOnline, kOnlineInStep);
        observe(kPartOneVolume, 47, 12, 0, VstIObserver::kParamModeMulti);
    }
    ~HostAutomation() override {
        for (VstIObserver* observer : observers) {
            bridge.editor->removeObserver(observer);
            observer->release();
        }
    }
    void observe(unsigned id, int element, int index, int channel,
                 VstIObserver::ParamModeType mode) {
        VstIObserver* observer = nullptr;
        getVSTObserverObject(&observer, &record, id, element, index, channel, &GestureRecord::value,
                             mode, &GestureRecord::begin, &GestureRecord::end);
        bridge.editor->addObserver(observer);
        observers.push_back(observer);
        bridge.editor->connectSimpleNotifier();
    }
    // Automation as the host's audio thread sends it.
    void automate(unsigned id, int plain) {
        std::thread audio([&] { bridge.editor->setVSTValue(id, plain / 127.0); });
        audio.join();
        bridge.bridge->flushHostAutomation();
    }
    // The parameter changes the instrument got for an address, as hex text.
    std::vector<std::string> changesAt(const char* address) {
        std::vector<std::string> found;
        for (const auto& message : environment.instrument.messages())
            if (hexBytes(message).find(address) != std::string::npos)
                found.push_back(hexBytes(message));
        return found;
    }

    QApplication& application = testApplication();
    BridgeEnvironment environment;
    ConnectedBridge bridge;
    GestureRecord record;
    std::vector<VstIObserver*> observers;
};

TEST_F(HostAutomation, APartVolumeReachesTheInstrumentAsItsParameterChange) {
    environment.instrument.forget();
    // Not the part's default of 100, which the model would not send again.
    automate(kPartOneVolume, 85);
    EXPECT_EQ(bridge.editorValue(47, 12, 0), 85);
    // The Qt thread takes part in the sending.
    ASSERT_TRUE(runEventsUntil([&] { return !changesAt("37 00 0e").empty(); }));
    // Part 1's volume (37 00 0e) with the value 85 (0x55).
    EXPECT_EQ(changesAt("37 00 0e"), (std::vector<std::string>{"f0 43 10 7f 03 37 00 0e 55 f7"}));
    // The host's own value is not reported back to it as an edit.
    for (const std::string& call : record.calls)
        EXPECT_EQ(call.rfind("begin", 0), std::string::npos) << call;
}

TEST_F(HostAutomation, ParametersOfTheOtherModeAreIgnored) {
    // A voice-mode parameter in multi mode, then a multi-mode one in voice mode.
    const unsigned voiceVolume = 47012016;
    observe(voiceVolume, 47, 12, 16, VstIObserver::kParamModeVoice);
    CVSTObserverManager* manager = bridge.bridge->observerManager();
    EXPECT_FALSE(manager->canEditParameter(manager->searchObserver(voiceVolume)));
    EXPECT_TRUE(manager->canEditParameter(manager->searchObserver(kPartOneVolume)));
    bridge.api()->MAPI_doModeChange(Mode::Voice);
    ASSERT_TRUE(bridge.api()->MAPI_isVoiceMode());
    const int before = bridge.editorValue(47, 12, 0);
    automate(kPartOneVolume, before == 30 ? 31 : 30);
    EXPECT_EQ(bridge.editorValue(47, 12, 0), before);
    EXPECT_TRUE(manager->canEditParameter(manager->searchObserver(voiceVolume)));
    EXPECT_FALSE(manager->canEditParameter(manager->searchObserver(kPartOneVolume)));
}

TEST_F(HostAutomation, NothingIsWrittenWhileTheEditorIsBusy) {
    const int before = bridge.editorValue(47, 12, 0);
    const int other = before == 40 ? 41 : 40;
    J5VIMemAPI_vst_rack_qx* api = bridge.api();
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } busy[] = {
        {"multi compare", [&](bool on) { api->setCompareRunning(on, false); }},
        {"voice compare", [&](bool on) { api->setCompareRunning(false, on); }},
        {"self compare", [&](bool on) { api->emitSelfCompare(on); }},
        {"self audition", [&](bool on) { api->emitSelfAudition(on); }},
        {"self job", [&](bool on) { api->emitSelfJob(on); }},
        {"synchronisation",
         [&](bool on) {
             on ? (void)api->MAPI_trySetSyncReadyFlag() : api->MAPI_resetSyncReadyFlag();
         }},
    };
    for (const auto& c : busy) {
        c.set(true);
        const int conversions = bridge.controller.conversions;
        automate(kPartOneVolume, other);
        EXPECT_EQ(bridge.editorValue(47, 12, 0), before) << c.what;
        // The controller is not even asked: it would take the value as the host's current one.
        EXPECT_EQ(bridge.controller.conversions, conversions) << c.what;
        c.set(false);
    }
    automate(kPartOneVolume, other);
    EXPECT_EQ(bridge.editorValue(47, 12, 0), other);
}

TEST(HostAutomationQueue, HandsOnTheLatestValueOfEachParameterAndDropsBeyondItsTable) {
    std::vector<std::pair<unsigned, int>> handed;
    std::mutex mutex;
    std::mutex gate;
    gate.lock();
    bool first = true;
    HostAutomationQueue queue([&](unsigned id, int value) {
        if (first) {
            first = false;
            // Held until the rest is pushed, so that those values wait in the table.
            std::lock_guard hold(gate);
        }
        std::lock_guard lock(mutex);
        handed.emplace_back(id, value);
    });
    EXPECT_TRUE(queue.push(1, 0));
    for (int v = 1; v <= 100; ++v) {
        EXPECT_TRUE(queue.push(2, v));
        EXPECT_TRUE(queue.push(3, -v));
    }
    gate.unlock();
    queue.flush();
    std::lock_guard lock(mutex);
    ASSERT_GE(handed.size(), 3u);
    std::map<unsigned, int> last;
    for (const auto& [id, value] : handed)
        last[id] = value;
    EXPECT_EQ(last, (std::map<unsigned, int>{{1, 0}, {2, 100}, {3, -100}}));
    // Each parameter once more at most after the first value was held.
    EXPECT_LE(handed.size(), 5u);
    // A table full of other parameters drops what has no place, and says so.
    HostAutomationQueue full([](unsigned, int) {});
    for (unsigned id = 0; id < HostAutomationQueue::kCapacity; ++id)
        EXPECT_TRUE(full.push(id + 100, 1));
    EXPECT_FALSE(full.push(99, 1));
    EXPECT_EQ(full.dropped(), 1u);
}

} // namespace
