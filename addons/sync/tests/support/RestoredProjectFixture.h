#pragma once

#include "addons/sync/SetupUpper.h"
#include "addons/sync/tests/support/DawProject.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "console/memapi/PreferenceIds.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/InstrumentImage.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/text/CLabelDisplay.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace sync_test {

// The panel's master and current rows and Auto Start, as the preferences hold them (the voices
// stay, from the instrument).
struct Rows {
    bool masterOn;
    bool masterFromInstrument;
    bool currentOn;
    bool currentFromInstrument;
    bool autoStart = true;
};

// A DAW project whose state brings synchronisation rows of its own, restored while a window that
// shows the panel is open; judged at the panel, the preferences and the instrument's store. The
// instrument holds a voice and a master volume of its own.
class RestoredProjectFixture : public DawProjectFixture {
protected:
    static constexpr int kDeadlineMs = 60000;

    void store(const Rows& rows) {
        for (auto [id, value] : {std::pair{kPrefMasterOn, rows.masterOn},
                                 {kPrefMasterDirection, rows.masterFromInstrument},
                                 {kPrefCurrentOn, rows.currentOn},
                                 {kPrefCurrentDirection, rows.currentFromInstrument},
                                 {kPrefVoiceOn, false},
                                 {kPrefVoiceDirection, true},
                                 {kPrefSyncWhenConnected, rows.autoStart}})
            prefs()->setProperty(id, value ? 1 : 0);
    }
    void expectStored(const Rows& rows) {
        EXPECT_EQ(prefs()->getProperty(kPrefMasterOn).toInt(), rows.masterOn ? 1 : 0);
        EXPECT_EQ(prefs()->getProperty(kPrefMasterDirection).toInt(),
                  rows.masterFromInstrument ? 1 : 0);
        EXPECT_EQ(prefs()->getProperty(kPrefCurrentOn).toInt(), rows.currentOn ? 1 : 0);
        EXPECT_EQ(prefs()->getProperty(kPrefCurrentDirection).toInt(),
                  rows.currentFromInstrument ? 1 : 0);
        EXPECT_EQ(prefs()->getProperty(kPrefSyncWhenConnected).toInt(), rows.autoStart ? 1 : 0);
    }
    static void expectShown(SetupUpper& panel, const Rows& rows) {
        const auto text = [](bool fromInstrument) {
            return fromInstrument ? QStringLiteral("KORAL-RACK QX > PC")
                                  : QStringLiteral("PC > KORAL-RACK QX");
        };
        EXPECT_EQ(panel.btnMaster->isChecked(), rows.masterOn);
        EXPECT_EQ(panel.btnMasterPC->isChecked(), rows.masterFromInstrument);
        EXPECT_EQ(panel.textMasterDirection->text(), text(rows.masterFromInstrument));
        EXPECT_EQ(panel.btnCurrent->isChecked(), rows.currentOn);
        EXPECT_EQ(panel.btnCurrentPC->isChecked(), rows.currentFromInstrument);
        EXPECT_EQ(panel.textCurrentDirection->text(), text(rows.currentFromInstrument));
        EXPECT_EQ(panel.btnAutoStart->isChecked(), rows.autoStart);
    }

    // The editor's current voice as the instrument hears it sent.
    std::vector<Bytes> editorsVoice() {
        instrument.forget();
        EXPECT_TRUE(console_test::sendBulkDirectly(*api, Bulk::CurrentVoice, kDeadlineMs));
        return console_test::InstrumentImage::voiceRun(instrument.messages());
    }
    void editVoicePan() {
        using namespace console_test::editedParams;
        setEditorValue(kVoiceCommonParam8, kVoicePan,
                       editorValue(kVoiceCommonParam8, kVoicePan, 0) + 9);
    }
    // A new document whose voice the musician edited, saved by the host with rows: the project.
    // The instrument then holds a voice and a master volume of its own (its voice returned).
    std::pair<QByteArray, std::vector<Bytes>> project(const Rows& rows,
                                                      std::vector<Bytes>& instrumentsVoice) {
        EXPECT_EQ(api->MAPI_editorDataInit(), S_OK);
        editVoicePan();
        store(rows);
        const QByteArray state = hostState();
        const std::vector<Bytes> voice = editorsVoice();
        EXPECT_GT(voice.size(), 1u);
        console_test::SyncRounds rounds(manager(), instrument);
        instrumentsVoice = voice.size() > 1 ? rounds.changeInstrument(voice) : voice;
        return {state, voice};
    }

    // What the instrument holds: its blocks and its master volume (the global settings'
    // witness: the fixture's project never sets it, the instrument's own differs).
    struct Store {
        std::map<std::uint32_t, Bytes> blocks;
        unsigned char masterVolume;
    };
    Store instrumentsStore() {
        return {instrument.storedBlocks(),
                instrument.value(console_test::SyncRounds::kMasterVolume)};
    }
    // The addresses of the blocks whose data changed since before (a request leaves an empty
    // entry behind in the simulated store; it holds nothing).
    static std::vector<std::uint32_t> changedBlocks(const Store& before, const Store& after) {
        std::vector<std::uint32_t> changed;
        for (const auto& [address, data] : after.blocks) {
            const auto was = before.blocks.find(address);
            if (was == before.blocks.end() ? !data.empty() : was->second != data)
                changed.push_back(address);
        }
        return changed;
    }
    // However the start ended, the window goes, storing its rows as it hides.
    void closeWindow(const QPointer<SyncWindow>& dialog) {
        if (!dialog)
            return;
        if (shownQuestion(dialog))
            answerQuestion(dialog, QStringLiteral("Cancel"));
        if (dialog->state == SyncDialog_vst_rack_qx::Running)
            dialog->abortSync();
        if (dialog->closeTimer.isActive())
            fire(dialog->closeTimer);
        else
            dialog->close();
        EXPECT_TRUE(runEventsUntil([&] { return dialog.isNull(); }));
    }
    bool heardData() {
        const std::vector<Bytes> heard = instrument.messages();
        return std::any_of(heard.begin(), heard.end(), sendsData);
    }
};

} // namespace sync_test
