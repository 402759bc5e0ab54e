// What the editor holds of each piece of a synchronisation's groups, as the musician's own
// operations and the transfers make it: an edit holds only the piece it changed (a part of the
// current voice or multi, the multi's common settings, the global settings, the voices); a
// document holds everything; a complete run holds what it moved; what came whole in a run that
// failed is the instrument's own, and sending it back asks nothing.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
using Groups = SyncConsent::Groups;
using Holding = SyncConsent::Holding;

namespace {

namespace DA = DeviceAddresses;

constexpr short kMasterVolume = 1;
constexpr short kPartPan = 13;
constexpr short kVoicePan = 6;
constexpr short kReverbReturn = 1;
constexpr short kMasterEqGain1 = 1;

// The pieces of the groups, as the table names them.
enum Piece { Global, Voice, Common, Banks };

class SyncConsentTest : public WireFixture {
protected:
    SyncConsentTest() {
        SyncRounds::startInVoiceMode(*api);
        instrument.answersActiveSense = true;
    }

    CAutoSyncManager& manager() { return *api->MAPI_getAutoSyncManager(); }
    // Every group on, in these directions.
    void switches(Direction others, Direction voices) {
        manager().syncSwitch(CSyncManager::kSwitchGlobal) = {others, true};
        manager().syncSwitch(CSyncManager::kSwitchCurrent) = {others, true};
        manager().syncSwitch(CSyncManager::kSwitchAllUserVoices) = {voices, true};
    }
    SyncConsent::Report report() {
        switches(Direction::SyncDirection_ToDevice, Direction::SyncDirection_ToDevice);
        return api->consentReport(manager());
    }
    Groups toConfirm() { return report().toConfirm; }
    void mode(Mode::Mode mode) {
        if (api->isVoiceMode() == (mode == Mode::Voice))
            return;
        setEditorValue(kEditorState, kMode, mode);
        api->changeMode(mode);
    }
    // A musician's change of the value, by one step.
    void nudge(short element, short param, short channel = 0) {
        const int was = editorValue(element, param, channel);
        setEditorValue(element, param, was + 1, channel);
        if (editorValue(element, param, channel) == was)
            setEditorValue(element, param, was - 1, channel);
        ASSERT_NE(editorValue(element, param, channel), was);
    }
    static Groups groups(std::initializer_list<SyncConsent::Group> list) {
        Groups made;
        for (SyncConsent::Group g : list)
            made.set(g);
        return made;
    }
    // One automatic run of one group from the instrument.
    SyncOutcome receiveOnly(CSyncManager::SwitchIndex group) {
        for (auto each : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent,
                          CSyncManager::kSwitchAllUserVoices})
            manager().syncSwitch(each) = {Direction::SyncDirection_FromDevice, each == group};
        SyncRecord record(manager());
        EXPECT_TRUE(manager().start());
        return record.waitForEnd(SyncRounds::kRunDeadlineMs);
    }
};

TEST_F(SyncConsentTest, AMusiciansEditHoldsOnlyThePieceItChanged) {
    struct Case {
        const char* edit;
        Mode::Mode mode;
        std::function<void()> make;
        std::set<Piece> held;
        std::set<int> parts;
    };
    const Case cases[] = {
        {"the master volume",
         Mode::Multi,
         [&] { nudge(DA::kSystemParam8, kMasterVolume); },
         {Global},
         {}},
        {"a part's mute",
         Mode::Multi,
         [&] { nudge(DA::kPartMuteParam8, DA::kMuteSwitch, 2); },
         {Global},
         {}},
        {"the master EQ of voice mode",
         Mode::Voice,
         [&] { nudge(DA::kMultiMasterEqParam8, kMasterEqGain1); },
         {Global},
         {}},
        {"part 1's pan", Mode::Multi, [&] { nudge(kMultiPartParam8, kPartPan, 0); }, {}, {0}},
        {"part 4's voice",
         Mode::Multi,
         [&] { nudge(DA::kVoiceCommonParam8, kVoicePan, 3); },
         {},
         {3}},
        {"the multi's reverb", Mode::Multi, [&] { nudge(38, kReverbReturn); }, {Common}, {}},
        {"the voice", Mode::Voice, [&] { nudge(DA::kVoiceCommonParam8, kVoicePan); }, {Voice}, {}},
        {"the voice's reverb", Mode::Voice, [&] { nudge(38, kReverbReturn); }, {Voice}, {}},
        {"another voice chosen",
         Mode::Voice,
         [&] { ASSERT_EQ(api->MAPI_voiceChange(0, 63, 1, 5, false, false), S_OK); },
         {Voice},
         {}},
        {"another voice chosen for part 3",
         Mode::Multi,
         [&] { ASSERT_EQ(api->MAPI_voiceChange(2, 63, 1, 5, false, false), S_OK); },
         {},
         {2}},
        {"a favourite mark",
         Mode::Multi,
         [&] { ASSERT_EQ(api->MAPI_setVoiceFavoritesFlag(VoiceBank::kPR1, 3, true, false), S_OK); },
         {Banks},
         {}},
        {"the voice stored into a user bank (it then plays from there)",
         Mode::Voice,
         [&] { api->MAPI_storeVoice(VoiceBank::kUS2, 5); },
         {Banks, Voice},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        mode(c.mode);
        ASSERT_EQ(toConfirm(),
                  groups({SyncConsent::Global, SyncConsent::Current, SyncConsent::Voices}));
        c.make();
        const SyncConsent::Report now = report();
        const auto expected = [&](Piece piece) {
            return c.held.count(piece) ? Holding::Musicians : Holding::Initial;
        };
        EXPECT_EQ(now.global, expected(Global));
        EXPECT_EQ(now.voice, expected(Voice));
        EXPECT_EQ(now.multiCommon, expected(Common));
        for (int part = 0; part < SyncConsent::kParts; ++part)
            EXPECT_EQ(now.parts[static_cast<std::size_t>(part)],
                      c.parts.count(part) ? Holding::Musicians : Holding::Initial)
                << "part " << part;
        for (Holding bank : now.banks)
            EXPECT_EQ(bank, expected(Banks));
        // The voices asked for unless the edit held them; the global settings likewise; the
        // current multi unless every piece of it is held.
        EXPECT_EQ(now.toConfirm.test(SyncConsent::Voices), !c.held.count(Banks));
        EXPECT_EQ(now.toConfirm.test(SyncConsent::Global), !c.held.count(Global));
        EXPECT_EQ(now.toConfirm.test(SyncConsent::Current),
                  c.mode == Mode::Multi || !c.held.count(Voice));
    }
}

TEST_F(SyncConsentTest, ADocumentACompleteRunAndAFailedOneHoldWhatTheyBrought) {
    SyncRounds rounds(manager(), instrument);
    rounds.editorImage();
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);

    // A complete run holds what it moved: the global group alone, then the current voice.
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchGlobal).endPercent, 100);
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Current, SyncConsent::Voices}));
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchCurrent).endPercent, 100);
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Voices}));

    // A new document holds nothing; one opened holds everything.
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    EXPECT_EQ(toConfirm(),
              groups({SyncConsent::Global, SyncConsent::Current, SyncConsent::Voices}));
    ASSERT_TRUE(api->setJ5VEditorFileData(document));
    EXPECT_EQ(toConfirm(), Groups());

    // A receive that fails in the voice's common block, after the global group arrived whole:
    // the global settings are the instrument's own and go back without a question; the voice,
    // put back as the fresh editor held it, is asked for.
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    instrument.setCable([](const Bytes& m) {
        return InstrumentImage::isBulkDump(m) && InstrumentImage::addressOf(m) == 0x400000
                   ? SimulatedInstrument::Cable::Damage
                   : SimulatedInstrument::Cable::Pass;
    });
    switches(Direction::SyncDirection_FromDevice, Direction::SyncDirection_FromDevice);
    manager().syncSwitch(CSyncManager::kSwitchAllUserVoices).enabled = false;
    const SyncOutcome failed = rounds.run(Direction::SyncDirection_FromDevice);
    instrument.setCable(nullptr);
    EXPECT_EQ(failed.errors, std::vector<Bulk::Error>{Bulk::MalformedDump});
    const SyncConsent::Report after = report();
    EXPECT_EQ(after.global, Holding::Instruments);
    EXPECT_EQ(after.voice, Holding::Initial);
    EXPECT_EQ(after.toConfirm, groups({SyncConsent::Current, SyncConsent::Voices}));

    // A part a failed transfer left without its data is asked for even while a document (saved
    // here) is open, until the musician edits it.
    mode(Mode::Multi);
    QBuffer file;
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QDataStream stream(&file);
    ASSERT_EQ(qself().DSL_saveViaStream(stream, J5VQObject::kKindEditorFile), S_OK);
    ASSERT_FALSE(qself().isNewDocument());
    EXPECT_EQ(toConfirm(), Groups());
    api->syncConsent().partsLeftWithoutTheirData(SyncConsent::Parts().set(9));
    EXPECT_EQ(report().parts[9], Holding::WithoutData);
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Current}));
    nudge(kMultiPartParam8, kPartPan, 9);
    EXPECT_EQ(toConfirm(), Groups());
}

} // namespace
