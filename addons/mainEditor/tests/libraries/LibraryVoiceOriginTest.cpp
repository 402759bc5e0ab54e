// What a copy, paste or reorder in the bank view leaves a user slot holding for the next send of
// its bank: a voice copied from a slot of this editor holds what that slot held, so the editor's
// initial data moved about (renamed or not) still asks before it replaces the instrument's own
// voices, and the musician's own voices go without a question; a copy of a preset voice is the
// editor's initial data too.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"
#include "console/sync/CAutoSyncManager.h"

#include <functional>
#include <string>

namespace {

using Voice = LibraryVoice::VoiceProgram;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
constexpr quint32 kUser2 = 9;
constexpr quint32 kPreset1 = 0;

class LibraryVoiceOrigin : public VoiceLibraryFixture {
protected:
    LibraryVoiceOrigin() {
        panel->setPart(0);
        panel->doBank();
    }
    // What a data synchronisation sending Normal User 1 and 2 would find in them.
    SyncConsent::Report voicesSent() {
        for (int i = 0; i < CSyncManager::kSwitchCount; ++i)
            manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(i)) = {
                Direction::SyncDirection_ToDevice,
                i == CSyncManager::kSwitchNormalUser1 || i == CSyncManager::kSwitchNormalUser2};
        return api->consentReport(manager);
    }
    CAutoSyncManager manager{*api};
    void copyOnto(const QList<Voice>& voices, quint32 bank, quint32 number) {
        QList<int> indexes;
        for (const Voice& v : voices)
            indexes << bankIndex(v.bank, v.number);
        panel->bankView()->selectItems(indexes);
        panel->doCopy();
        panel->bankView()->moveCursor(bankIndex(bank, number));
        ASSERT_TRUE(panel->canPaste());
        panel->doPaste();
    }
    void copyFolderOnto(quint32 from, quint32 to) {
        panel->bankView()->selectFolder(bankIndex(from, 0));
        panel->doCopy();
        panel->bankView()->selectFolder(bankIndex(to, 0));
        ASSERT_TRUE(panel->canPaste());
        panel->doPaste();
    }
    void dragOnto(const QList<Voice>& voices, quint32 bank, quint32 number) {
        const auto data = mimeOf(voice_payload::write(payloadOf(voices, self())));
        Qt::DropAction action = Qt::IgnoreAction;
        ASSERT_TRUE(panel->bankView()->itemDropFunc(panel->bankView(), bankIndex(bank, number),
                                                    data.get(), &action));
    }
    void dragWithinItsBank(const QList<Voice>& voices, quint32 number) {
        dragOnto(voices, voices.first().bank, number);
    }
    void user1TheMusiciansWhole() {
        for (int n = 0; n < 128; ++n)
            storeOwnVoice(kUser1, n);
    }
    // The musician's own voice in a slot, stored from part 0.
    void storeOwnVoice(quint32 bank, int number) {
        ASSERT_EQ(api->MAPI_storeMixVoice(0, static_cast<VoiceBank::Bank>(bank), number), S_OK);
    }
};

TEST_F(LibraryVoiceOrigin, ACopyHoldsWhatItsSourceHeld) {
    const struct {
        const char* what;
        std::function<void()> act;
        // The slots of USER1 and USER2 that then hold the musician's own.
        int ownInUser1;
        int ownInUser2;
    } cases[] = {
        {"the editor's initial bank pasted onto another bank",
         [this] { copyFolderOnto(kUser2, kUser1); }, 0, 0},
        {"initial voices pasted into their own bank",
         [this] {
             copyOnto({{kUser1, 2}, {kUser1, 5}}, kUser1, 40);
         },
         0, 0},
        {"initial voices dragged down their bank",
         [this] {
             dragWithinItsBank({{kUser1, 2}, {kUser1, 5}}, 10);
         },
         0, 0},
        {"an initial voice renamed, then copied",
         [this] {
             ASSERT_EQ(api->MAPI_renameUserVoice(0, VoiceBank::kUS1, 3, QStringLiteral("Renamed")),
                       S_OK);
             copyOnto({{kUser1, 3}}, kUser2, 7);
         },
         0, 0},
        {"an initial voice copied, its slot then given the musician's voice, then pasted",
         [this] {
             panel->bankView()->selectItems({bankIndex(kUser1, 6)});
             panel->doCopy();
             storeOwnVoice(kUser1, 6);
             panel->updateBankList();
             panel->bankView()->moveCursor(bankIndex(kUser2, 7));
             ASSERT_TRUE(panel->canPaste());
             panel->doPaste();
         },
         1, 0},
        {"the musician's voice copied into another bank",
         [this] {
             storeOwnVoice(kUser1, 0);
             copyOnto({{kUser1, 0}}, kUser2, 9);
         },
         1, 1},
        {"the musician's voice and an initial one dragged down their bank",
         [this] {
             storeOwnVoice(kUser1, 4);
             // The own voice lands in slot 10; slots 4 to 9 take the initial voices after it.
             dragWithinItsBank({{kUser1, 4}, {kUser1, 5}}, 12);
         },
         1, 0},
        {"the musician's own bank pasted onto another bank",
         [this] {
             user1TheMusiciansWhole();
             copyFolderOnto(kUser1, kUser2);
         },
         128, 128},
        // The editor's preset voices are its stand-ins, made from initial values, not the
        // instrument's presets.
        {"a preset voice pasted into the musician's own bank",
         [this] {
             user1TheMusiciansWhole();
             copyOnto({{kPreset1, 0}}, kUser1, 5);
         },
         127, 0},
        {"a preset voice dragged into the musician's own bank",
         [this] {
             user1TheMusiciansWhole();
             dragOnto({{kPreset1, 0}}, kUser1, 5);
         },
         127, 0},
        {"a preset bank pasted onto the musician's own bank",
         [this] {
             user1TheMusiciansWhole();
             copyFolderOnto(kPreset1, kUser1);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        panel->updateBankList();
        c.act();
        const SyncConsent::Report report = voicesSent();
        EXPECT_EQ(report.ownSlots[SyncConsent::NormalUser1], c.ownInUser1);
        EXPECT_EQ(report.ownSlots[SyncConsent::NormalUser2], c.ownInUser2);
        // The send asks unless both banks are the musician's whole.
        EXPECT_EQ(report.toConfirm.test(SyncConsent::Voices),
                  c.ownInUser1 < 128 || c.ownInUser2 < 128);
    }
}

// The same voices from another editor's window: the editor cannot tell what they are, and
// takes them as the musician's.
// Voices dropped from another editor's window: the musician's own voices there are theirs here;
// that editor's placeholders of its user slots are the same stand-ins as this editor's, and ask.
TEST_F(LibraryVoiceOrigin, AVoiceOfAnotherEditorIsTheMusiciansAndItsPlaceholdersAsk) {
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "the musician's voices" : "placeholders");
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        panel->updateBankList();
        if (own) {
            storeOwnVoice(kUser1, 2);
            storeOwnVoice(kUser1, 5);
        }
        const auto data =
            mimeOf(voice_payload::write(payloadOf({{kUser1, 2}, {kUser1, 5}}, self() + 8)));
        Qt::DropAction action = Qt::IgnoreAction;
        ASSERT_TRUE(panel->bankView()->itemDropFunc(panel->bankView(), bankIndex(kUser2, 0),
                                                    data.get(), &action));
        EXPECT_EQ(voicesSent().ownSlots[SyncConsent::NormalUser2], own ? 2 : 0);
    }
}

// A preset voice is every editor's stand-in made from initial values, whichever window it was
// copied in: dropped from another editor's window into the musician's own bank, it asks before
// it replaces the instrument's voice there.
TEST_F(LibraryVoiceOrigin, APresetVoiceOfAnotherEditorIsTheEditorsInitialData) {
    user1TheMusiciansWhole();
    panel->updateBankList();
    const auto data = mimeOf(voice_payload::write(payloadOf({{kPreset1, 0}}, self() + 8)));
    Qt::DropAction action = Qt::IgnoreAction;
    ASSERT_TRUE(panel->bankView()->itemDropFunc(panel->bankView(), bankIndex(kUser1, 5), data.get(),
                                                &action));
    const SyncConsent::Report report = voicesSent();
    EXPECT_EQ(report.ownSlots[SyncConsent::NormalUser1], 127);
    EXPECT_TRUE(report.toConfirm.test(SyncConsent::Voices));
}

} // namespace
