// What the musician's commands beside a knob's edit leave in the consent: a rename edits a user
// voice and keeps where the slot's data came from, while a store puts the musician's voice into
// it.
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

#include <gtest/gtest.h>

using namespace console_test;

namespace {

class SyncConsentCommands : public WireFixture {
protected:
    SyncConsentCommands() { SyncRounds::bothInMultiMode(*api, instrument); }

    // What a Data Sync start with Normal User 1 to the instrument would find.
    SyncConsent::Report user1Report() {
        CDataSyncManager& manager = *api->MAPI_getDataSyncManager();
        for (int s = 0; s < CSyncManager::kSwitchCount; ++s)
            manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(s)) = {};
        manager.syncSwitch(CSyncManager::kSwitchNormalUser1) = {
            J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice, true};
        return api->consentReport(manager);
    }
    int ownSlotsOfUser1() { return user1Report().ownSlots[SyncConsent::NormalUser1]; }
};

TEST_F(SyncConsentCommands, ARenamedUserVoiceKeepsItsOriginAndAStoredOneIsTheMusicians) {
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    ASSERT_EQ(ownSlotsOfUser1(), 0);

    // The editor's initial voice in USER1 005 under another name: still the initial data, so
    // a send asks before it replaces the instrument's voice there.
    ASSERT_EQ(api->MAPI_renameUserVoice(2, VoiceBank::kUS1, 4, QStringLiteral("Lead")), S_OK);
    QString name;
    ASSERT_EQ(api->MAPI_getVoiceName(VoiceBank::kUS1, 4, &name), S_OK);
    EXPECT_TRUE(name.contains(QStringLiteral("Lead"))) << name.toStdString();
    EXPECT_EQ(ownSlotsOfUser1(), 0);
    EXPECT_TRUE(user1Report().toConfirm.test(SyncConsent::Voices));

    // A part's voice stored into a slot is the musician's, and renaming it keeps it so.
    ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS1, 9), S_OK);
    EXPECT_EQ(ownSlotsOfUser1(), 1);
    ASSERT_EQ(api->MAPI_renameUserVoice(0, VoiceBank::kUS1, 9, QStringLiteral("Pad")), S_OK);
    EXPECT_EQ(ownSlotsOfUser1(), 1);
}

} // namespace
