// A preset voice copied into a user slot of the library holds what the editor's preset voices
// hold: its own stand-ins made from initial values, not the instrument's presets. The next send
// of that user bank must ask before it replaces the instrument's own voice with the stand-in,
// as a preset voice picked for a part asks before the part goes.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"
#include "console/sync/CAutoSyncManager.h"

#include <functional>

namespace {

using Voice = LibraryVoice::VoiceProgram;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
constexpr quint32 kPreset1 = 0;

class PresetVoiceCopied : public VoiceLibraryFixture {
protected:
    PresetVoiceCopied() {
        panel->setPart(0);
        panel->doBank();
    }
    // Normal User 1 as the musician's own whole (every slot stored from the musician's voice),
    // so that only what the copy leaves in its slot can ask.
    void user1TheMusiciansWhole() {
        for (int n = 0; n < 128; ++n)
            api->syncConsent().slotStored(VoiceBank::kUS1, n);
    }
    SyncConsent::Report user1Sent() {
        for (int i = 0; i < CSyncManager::kSwitchCount; ++i)
            manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(i)) = {
                Direction::SyncDirection_ToDevice, i == CSyncManager::kSwitchNormalUser1};
        return api->consentReport(manager);
    }
    CAutoSyncManager manager{*api};
};

TEST_F(PresetVoiceCopied, TheNextSendOfItsBankAsks) {
    const struct {
        const char* what;
        std::function<void()> act;
        // The slots of USER1 that then hold the editor's stand-ins.
        int standIns;
    } cases[] = {
        {"PR1 001 pasted onto USER1 006",
         [this] {
             panel->bankView()->selectItems({bankIndex(kPreset1, 0)});
             panel->doCopy();
             panel->bankView()->moveCursor(bankIndex(kUser1, 5));
             ASSERT_TRUE(panel->canPaste());
             panel->doPaste();
         },
         1},
        {"PR1 001 dragged onto USER1 006",
         [this] {
             const auto data = mimeOf(voice_payload::write(payloadOf({{kPreset1, 0}}, self())));
             Qt::DropAction action = Qt::IgnoreAction;
             ASSERT_TRUE(panel->bankView()->itemDropFunc(panel->bankView(), bankIndex(kUser1, 5),
                                                         data.get(), &action));
         },
         1},
        {"the PR1 bank pasted onto USER1",
         [this] {
             panel->bankView()->selectFolder(bankIndex(kPreset1, 0));
             panel->doCopy();
             panel->bankView()->selectFolder(bankIndex(kUser1, 0));
             ASSERT_TRUE(panel->canPaste());
             panel->doPaste();
         },
         128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        panel->updateBankList();
        ASSERT_GE(bankIndex(kPreset1, 0), 0);
        user1TheMusiciansWhole();
        QByteArray before;
        ASSERT_EQ(api->MAPI_getBankVoiceParam(before, VoiceBank::kUS1, 5), S_OK);
        c.act();
        QByteArray after;
        ASSERT_EQ(api->MAPI_getBankVoiceParam(after, VoiceBank::kUS1, 5), S_OK);
        ASSERT_NE(after, before) << "the copy did not reach USER1 006";
        const SyncConsent::Report report = user1Sent();
        EXPECT_EQ(report.ownSlots[SyncConsent::NormalUser1], 128 - c.standIns)
            << "the editor's stand-in of PR1 counts as the musician's own voice";
        EXPECT_TRUE(report.toConfirm.test(SyncConsent::Voices))
            << "USER1 006 (0C 0A 05) would become the editor's stand-in of PR1 001 unasked";
    }
}

} // namespace
