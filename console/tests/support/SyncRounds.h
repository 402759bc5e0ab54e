#pragma once

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CSyncManager.h"
#include "console/tests/support/InstrumentImage.h"
#include "console/tests/support/QuietWire.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace console_test {

// What a synchronisation manager told its followers during one run, recorded on the Qt thread.
struct SyncOutcome {
    std::vector<std::pair<CSyncManager::SyncFeature, J5VEditorMidi_vst_rack_qx::SyncDirection>>
        next;
    std::vector<int> progress;
    std::vector<Bulk::Error> errors;
    // The percent of the run's end (syncAbort), -1 when it did not end.
    int endPercent = -1;
};

// Records a manager's signals until the run ends.
class SyncRecord {
public:
    explicit SyncRecord(CSyncManager& manager) {
        QObject::connect(
            &manager, &CSyncManager::syncNext, &context,
            [this](CSyncManager::SyncFeature f, J5VEditorMidi_vst_rack_qx::SyncDirection d) {
                outcome.next.emplace_back(f, d);
            });
        QObject::connect(&manager, &CSyncManager::syncProgress, &context,
                         [this](int percent) { outcome.progress.push_back(percent); });
        QObject::connect(&manager, &CSyncManager::syncError, &context,
                         [this](Bulk::Error error) { outcome.errors.push_back(error); });
        QObject::connect(&manager, &CSyncManager::syncAbort, &context, [this](int percent) {
            if (outcome.endPercent < 0)
                outcome.endPercent = percent;
        });
    }
    // Runs the event loop until the run ended; what was told by then.
    SyncOutcome waitForEnd(int deadlineMs) {
        EXPECT_TRUE(runEventsUntil([&] { return outcome.endPercent >= 0; }, deadlineMs));
        return outcome;
    }
    // The same, with the watchdogs of lost answers fired as soon as the wire is quiet.
    SyncOutcome waitForEnd(QuietWire& wire, int deadlineMs) {
        EXPECT_TRUE(wire.runUntil([&] { return outcome.endPercent >= 0; }, deadlineMs));
        return outcome;
    }
    const SyncOutcome& sofar() const { return outcome; }

private:
    QObject context;
    SyncOutcome outcome;
};

// Whole synchronisations of the global and the current voice's groups between the editor and
// the simulated instrument, and the images they leave on both sides.
class SyncRounds {
public:
    static constexpr int kRunDeadlineMs = 60000;
    static constexpr std::uint32_t kMasterVolume = 0x000000;
    static constexpr std::uint32_t kModeAddress = 0x0A0001;

    SyncRounds(CSyncManager& manager, SimulatedInstrument& instrument)
        : manager(manager), instrument(instrument) {}

    // The editor in voice mode as the mode switch leaves it (offline: no mode change is sent),
    // with an instrument that answers but is not in step with it yet.
    static void startInVoiceMode(J5VIMemAPI_vst_rack_qx& api) {
        api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, Mode::Voice, ~0u,
                             IMemAPI::kPostNotify);
        api.changeMode(Mode::Voice);
        api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                             EditorValues::kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
    }

    // The instrument in mode, so that a run keeps it, and the editor too where it is in the
    // other mode, changed as its mode switch changes it.
    static void bothInMode(J5VIMemAPI_vst_rack_qx& api, SimulatedInstrument& instrument,
                           Mode::Mode mode) {
        instrument.setValue(kModeAddress, static_cast<unsigned char>(mode));
        if (api.isVoiceMode() == (mode == Mode::Voice))
            return;
        api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, mode, ~0u,
                             IMemAPI::kPostNotify);
        api.changeMode(mode);
    }

    // The editor in multi mode, and the instrument too: set on the instrument's side, as the
    // editor's mode change reaches it only once the editor's port is open.
    static void bothInMultiMode(J5VIMemAPI_vst_rack_qx& api, SimulatedInstrument& instrument) {
        api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, Mode::Multi, ~0u,
                             IMemAPI::kPostNotify);
        api.changeMode(Mode::Multi);
        instrument.setValue(kModeAddress, Mode::Multi);
    }

    // One whole run in a direction; what it told.
    SyncOutcome run(J5VEditorMidi_vst_rack_qx::SyncDirection direction,
                    int deadlineMs = kRunDeadlineMs) {
        // Reports of the run before are delivered first.
        runEventsUntil([] { return false; }, 100);
        for (auto group : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent})
            manager.syncSwitch(group) = {direction, true};
        SyncRecord record(manager);
        EXPECT_TRUE(manager.start());
        return wire ? record.waitForEnd(*wire, deadlineMs) : record.waitForEnd(deadlineMs);
    }
    // Waits through the quiet wire from now on (lost answers cost no wall-clock time-out).
    void useWire(QuietWire* quiet) { wire = quiet; }
    // What the editor has, as the instrument holds it after a run to the instrument; the voice
    // is answered as the editor sent it from then on.
    std::map<std::uint32_t, Bytes> editorImage() {
        instrument.forget();
        EXPECT_EQ(run(J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice).endPercent, 100);
        instrument.setRun(InstrumentImage::kVoiceHeader, voice());
        return instrument.storedBlocks();
    }
    // The voice's run as the editor last sent it.
    std::vector<Bytes> voice() { return InstrumentImage::voiceRun(instrument.messages()); }
    // The instrument's own voice and settings: the first byte of the voice's name (the block
    // after the header) changed, and another master volume.
    std::vector<Bytes> changeInstrument(const std::vector<Bytes>& editorVoice) {
        std::vector<Bytes> changed = InstrumentImage::changed(editorVoice, 1, 'Z');
        for (const Bytes& block : changed)
            instrument.setBlock(InstrumentImage::addressOf(block),
                                Bytes(block.begin() + 10, block.end() - 2));
        instrument.setRun(InstrumentImage::kVoiceHeader, changed);
        instrument.setValue(kMasterVolume, 77);
        return changed;
    }

    // A run to the instrument overwrites the instrument's changes with the editor's image; a
    // run from the instrument makes the editor take the instrument's image (sent back, it is
    // the same). Returns what the two runs told.
    std::pair<SyncOutcome, SyncOutcome> bothDirections() {
        const std::map<std::uint32_t, Bytes> editor = editorImage();
        const std::vector<Bytes> editorVoice = voice();
        EXPECT_GT(editorVoice.size(), 2u);
        const unsigned char editorVolume = instrument.value(kMasterVolume);
        EXPECT_NE(editorVolume, 77);

        changeInstrument(editorVoice);
        EXPECT_NE(instrument.storedBlocks(), editor);
        const SyncOutcome toDevice = run(J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice);
        EXPECT_EQ(toDevice.endPercent, 100);
        EXPECT_TRUE(toDevice.errors.empty());
        EXPECT_EQ(instrument.storedBlocks(), editor);
        EXPECT_EQ(instrument.value(kMasterVolume), editorVolume);

        const std::vector<Bytes> changed = changeInstrument(editorVoice);
        const std::map<std::uint32_t, Bytes> instrumentsOwn = instrument.storedBlocks();
        const SyncOutcome fromDevice = run(J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice);
        EXPECT_EQ(fromDevice.endPercent, 100);
        EXPECT_TRUE(fromDevice.errors.empty());
        EXPECT_EQ(editorImage(), instrumentsOwn);
        EXPECT_EQ(instrument.value(kMasterVolume), 77);
        EXPECT_EQ(voice().at(1), changed.at(1));
        return {toDevice, fromDevice};
    }

private:
    CSyncManager& manager;
    SimulatedInstrument& instrument;
    QuietWire* wire = nullptr;
};

} // namespace console_test
