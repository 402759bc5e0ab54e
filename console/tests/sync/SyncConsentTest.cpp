// What a start must have the musician allow before it sends: the groups it would send that the
// editor holds nothing of, as the editor's history with the musician decides (a new editor or
// document holds nothing; an edit, a document or a complete run of a group holds it).
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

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

    // A complete run holds what it moved; every run of the automatic synchronisation also
    // takes the instrument's basic data, which makes the document edited: nothing to ask then,
    // in either direction. (The instrument answers with the editor's image from then on.)
    SyncRounds rounds(manager(), instrument);
    rounds.editorImage();
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), Groups());
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    ASSERT_EQ(toConfirm(), globalAndCurrent);
    ASSERT_EQ(rounds.run(Direction::SyncDirection_FromDevice).endPercent, 100);
    EXPECT_EQ(toConfirm(true, Direction::SyncDirection_ToDevice), Groups());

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

} // namespace
