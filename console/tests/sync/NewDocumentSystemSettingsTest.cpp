// File > New after the instrument's system settings arrived: the new document holds the editor's
// initial data in every system setting a synchronisation carries, none of the instrument's, so
// that the pieces told to be the initial data are that, and a document of the initial data
// opened afterwards asks before it replaces the instrument's settings.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

namespace {

constexpr int kDeadlineMs = 60000;
constexpr int kParts = 16;

class NewDocumentSystemSettingsTest : public WireFixture, public testing::WithParamInterface<int> {
protected:
    void startIn(int mode) {
        instrument.answersActiveSense = true;
        if (mode == Mode::Voice) {
            SyncRounds::startInVoiceMode(*api);
            instrument.setValue(SyncRounds::kModeAddress, Mode::Voice);
        } else {
            SyncRounds::bothInMultiMode(*api, instrument);
            setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        }
        // The editor as it starts: its initial data, and a document of them (saved by a fresh
        // editor, or a host's state saved right after the plug-in was inserted).
        fresh = api->consentImages();
        ASSERT_TRUE(fresh.valid);
        ASSERT_TRUE(api->getJ5VEditorFileData(freshDocument));
    }

    // The instrument's own system settings, each unlike the editor's initial data: the single
    // values, the operations it answers part by part, and (voice mode's) the system blocks.
    void giveTheInstrumentItsOwnSettings() {
        instrument.setValue(SyncRounds::kMasterVolume, 77);
        instrument.setValue(0x00000C, 1); // layer 1-4 parts
        instrument.setValue(0x000028, 1); // ARP MIDI out switch
        instrument.setValue(0x000029, 9); // ARP MIDI out channel
        instrument.setValue(0x700300, 5); // effect bypass: reverb and insertion
        instrument.answerOwnPartSwitches(kParts);
        // The system blocks as the editor has them, each with its first value moved.
        instrument.forget();
        ASSERT_TRUE(sendBulkDirectly(*api, Bulk::System, kDeadlineMs));
        for (const Bytes& m : instrument.messages())
            if (InstrumentImage::isBulkDump(m) && m.size() > 12) {
                Bytes data(m.begin() + 10, m.end() - 2);
                data[0] = static_cast<unsigned char>(data[0] == 0 ? 1 : data[0] - 1);
                instrument.setBlock(InstrumentImage::addressOf(m), data);
            }
    }

    // A whole receive of the global group.
    void receiveTheGlobalSettings() {
        CAutoSyncManager& manager = *api->MAPI_getAutoSyncManager();
        manager.syncSwitch(CSyncManager::kSwitchGlobal) = {Direction::SyncDirection_FromDevice,
                                                           true};
        manager.syncSwitch(CSyncManager::kSwitchCurrent) = {Direction::SyncDirection_FromDevice,
                                                            false};
        manager.syncSwitch(CSyncManager::kSwitchAllUserVoices) = {
            Direction::SyncDirection_FromDevice, false};
        SyncRecord record(manager);
        ASSERT_TRUE(manager.start());
        ASSERT_EQ(record.waitForEnd(kDeadlineMs).endPercent, 100);
    }

    // File > New as the document command makes it once its question is answered.
    void newDocument() {
        ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
        ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    }

    // What a start with the global settings to the instrument would find.
    SyncConsent::Report globalToTheInstrument() {
        CAutoSyncManager& manager = *api->MAPI_getAutoSyncManager();
        manager.syncSwitch(CSyncManager::kSwitchGlobal) = {Direction::SyncDirection_ToDevice, true};
        manager.syncSwitch(CSyncManager::kSwitchCurrent) = {Direction::SyncDirection_ToDevice,
                                                            false};
        return api->consentReport(manager);
    }

    SyncConsent::Images fresh;
    QByteArray freshDocument;
};

TEST_P(NewDocumentSystemSettingsTest, ItHoldsTheInitialDataAndADocumentOfThemStillAsks) {
    startIn(GetParam());
    giveTheInstrumentItsOwnSettings();
    receiveTheGlobalSettings();
    ASSERT_NE(api->consentImages().global[SyncConsent::SystemSettings],
              fresh.global[SyncConsent::SystemSettings]);

    newDocument();
    // Nothing of the instrument's is left in the editor's system settings: what the question
    // will call the editor's initial data is that.
    EXPECT_EQ(api->consentImages().global[SyncConsent::SystemSettings],
              fresh.global[SyncConsent::SystemSettings]);
    const SyncConsent::Report afterNew = globalToTheInstrument();
    EXPECT_EQ(afterNew.global[SyncConsent::SystemSettings], SyncConsent::Holding::Initial);

    // A document of the initial data is the initial data here too: sending it asks.
    ASSERT_TRUE(api->setJ5VEditorFileData(freshDocument));
    const SyncConsent::Report afterOpen = globalToTheInstrument();
    EXPECT_EQ(afterOpen.global[SyncConsent::SystemSettings], SyncConsent::Holding::Initial);
}

INSTANTIATE_TEST_SUITE_P(Modes, NewDocumentSystemSettingsTest,
                         testing::Values(Mode::Multi, Mode::Voice),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == Mode::Voice ? "Voice" : "Multi");
                         });

} // namespace
