// What a start must have the musician allow before it sends: the groups it would send that the
// editor holds nothing of, as the editor's history with the musician decides (a new editor or
// document holds nothing; an edit, a document or a complete run of a group holds it; what a
// run takes from the instrument besides, and a run that failed, count for nothing).
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
using Groups = SyncConsent::Groups;

namespace {

class SyncConsentTest : public WireFixture {
protected:
    SyncConsentTest() {
        SyncRounds::startInVoiceMode(*api);
        instrument.answersActiveSense = true;
    }

    CAutoSyncManager& manager() { return *api->MAPI_getAutoSyncManager(); }
    // The switches as the preferences' defaults give them, the voices as asked.
    Groups toConfirm(bool voicesOn = false, Direction voices = Direction::SyncDirection_FromDevice,
                     Direction others = Direction::SyncDirection_ToDevice) {
        manager().syncSwitch(CSyncManager::kSwitchGlobal) = {others, true};
        manager().syncSwitch(CSyncManager::kSwitchCurrent) = {others, true};
        manager().syncSwitch(CSyncManager::kSwitchAllUserVoices) = {voices, voicesOn};
        return api->groupsToConfirm(manager());
    }
    // One automatic run of the global group or the current voice alone, from the instrument.
    SyncOutcome receiveOnly(CSyncManager::SwitchIndex group) {
        for (auto each : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent,
                          CSyncManager::kSwitchAllUserVoices})
            manager().syncSwitch(each) = {Direction::SyncDirection_FromDevice, each == group};
        SyncRecord record(manager());
        EXPECT_TRUE(manager().start());
        return record.waitForEnd(SyncRounds::kRunDeadlineMs);
    }
    static Groups groups(std::initializer_list<SyncConsent::Group> list) {
        Groups made;
        for (SyncConsent::Group g : list)
            made.set(g);
        return made;
    }
};

TEST_F(SyncConsentTest, AStartConfirmsWhatItSendsOfWhatTheEditorHoldsNothingOf) {
    const Groups globalAndCurrent = groups({SyncConsent::Global, SyncConsent::Current});
    EXPECT_EQ(toConfirm(), globalAndCurrent);
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice),
              groups({SyncConsent::Global, SyncConsent::Current, SyncConsent::Voices}));
    EXPECT_EQ(
        toConfirm(true, Direction::SyncDirection_FromDevice, Direction::SyncDirection_FromDevice),
        Groups());

    // A complete run holds what it moved, in either direction: every group (the voices came
    // from the instrument), then the global and current groups alone; the instrument's basic
    // data that every automatic run also takes hold no group. (The instrument answers with the
    // editor's image from then on.)
    SyncRounds rounds(manager(), instrument);
    rounds.editorImage();
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), Groups());
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    ASSERT_EQ(toConfirm(), globalAndCurrent);
    ASSERT_EQ(rounds.run(Direction::SyncDirection_FromDevice).endPercent, 100);
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), groups({SyncConsent::Voices}));

    // A new document holds nothing of the musician's; a document opened holds everything.
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    EXPECT_EQ(toConfirm(), globalAndCurrent);
    ASSERT_TRUE(api->setJ5VEditorFileData(document));
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), Groups());

    // An edit holds everything, also once a port setup cleared the edit flag.
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    ASSERT_EQ(toConfirm(), globalAndCurrent);
    setEditorValue(kEditFlag, kEditFlagAll, 1);
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), Groups());
    api->MAPI_reflectionMidiAudioPortPreferences(false);
    ASSERT_EQ(editorValue(kEditFlag, kEditFlagAll), 0);
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), Groups());
}

TEST_F(SyncConsentTest, EachCompleteRunHoldsItsGroupsBesideWhatTheRunsBeforeHeld) {
    SyncRounds(manager(), instrument).editorImage();
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchGlobal).endPercent, 100);
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Current}));
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchCurrent).endPercent, 100);
    EXPECT_EQ(toConfirm(), Groups());

    // A part that a failed transfer could not give back what the editor held is not held, until
    // the current group completes again.
    api->syncConsent().partsLeftWithoutTheirData(SyncConsent::Parts().set(4));
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Current}));
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchCurrent).endPercent, 100);
    EXPECT_EQ(toConfirm(), Groups());

    // Nor while a document is open (saved here), which holds every other group.
    QBuffer file;
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QDataStream stream(&file);
    ASSERT_EQ(qself().DSL_saveViaStream(stream, J5VQObject::kKindEditorFile), S_OK);
    ASSERT_FALSE(qself().isNewDocument());
    api->syncConsent().partsLeftWithoutTheirData(SyncConsent::Parts().set(9));
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), groups({SyncConsent::Current}));
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchCurrent).endPercent, 100);
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), Groups());
}

// A fresh editor's Receive Instead that failed after the instrument's basic data and the global
// group had arrived: the next start asks again, naming what it asked before.
TEST_F(SyncConsentTest, AReceiveThatFailedLeavesAFreshEditorAskingAsBefore) {
    SyncRounds(manager(), instrument).editorImage();
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    // The voice's common block arrives damaged.
    instrument.setCable([](const Bytes& m) {
        return InstrumentImage::isBulkDump(m) && InstrumentImage::addressOf(m) == 0x400000
                   ? SimulatedInstrument::Cable::Damage
                   : SimulatedInstrument::Cable::Pass;
    });
    manager().syncSwitch(CSyncManager::kSwitchAllUserVoices) = {Direction::SyncDirection_FromDevice,
                                                                false};
    const SyncOutcome failed =
        SyncRounds(manager(), instrument).run(Direction::SyncDirection_FromDevice);
    instrument.setCable(nullptr);
    EXPECT_EQ(failed.errors, std::vector<Bulk::Error>{Bulk::MalformedDump});
    EXPECT_NE(editorValue(kEditFlag, kEditFlagAll), 0);
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Global, SyncConsent::Current}));
}

} // namespace
