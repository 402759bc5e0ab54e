// Where the editor's data of each piece of a synchronisation's groups came from, as the
// musician's own operations and the transfers make it: an edit, a save or a favourite mark
// changes values, never that (the editor's initial data with edits is still initial data); a
// document's pieces are the musician's but those equal to the initial data; a stored voice holds
// its slot; a complete run holds what it moved; what came whole in a run that failed is the
// instrument's own, and sending it back asks nothing.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <functional>

using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
using Groups = SyncConsent::Groups;
using Holding = SyncConsent::Holding;

namespace {

namespace DA = DeviceAddresses;

using namespace editedParams;
constexpr short kLayer1to4Parts = kLayer1to4PartsSwitch;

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
    void mode(Mode::Mode mode) { SyncRounds::bothInMode(*api, instrument, mode); }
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
    // One automatic run of one group, from the instrument unless told otherwise.
    SyncOutcome receiveOnly(CSyncManager::SwitchIndex group,
                            Direction direction = Direction::SyncDirection_FromDevice) {
        for (auto each : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent,
                          CSyncManager::kSwitchAllUserVoices})
            manager().syncSwitch(each) = {direction, each == group};
        SyncRecord record(manager());
        EXPECT_TRUE(manager().start());
        return record.waitForEnd(SyncRounds::kRunDeadlineMs);
    }
    // The pieces of the global settings that hold this.
    static SyncConsent::GlobalPieces holding(const SyncConsent::Report& report, Holding holding) {
        SyncConsent::GlobalPieces pieces;
        for (std::size_t piece = 0; piece < report.global.size(); ++piece)
            pieces.set(piece, report.global[piece] == holding);
        return pieces;
    }
    // The instrument holds the editor's initial global settings but controller assignments and
    // micro tunings of its own.
    void instrumentWithOwnControllersAndTunings() {
        ASSERT_EQ(
            receiveOnly(CSyncManager::kSwitchGlobal, Direction::SyncDirection_ToDevice).endPercent,
            100);
        for (std::size_t i = 0; i < std::size(kControllerAddresses); ++i)
            instrument.setValue(kControllerAddresses[i], static_cast<unsigned char>(40 + i));
        for (const auto& [address, data] : instrument.storedBlocks())
            if (address >> 8 >= 0x0050 && address >> 8 <= 0x0057 && !data.empty()) {
                Bytes name = data;
                name[0] = 'Q';
                instrument.setBlock(address, name);
            }
    }
    void saveNewAndOpen() {
        QByteArray document;
        ASSERT_TRUE(api->getJ5VEditorFileData(document));
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        ASSERT_TRUE(api->setJ5VEditorFileData(document));
    }
    static constexpr short kFirstMicroTuningTable = kSystemMicroTuningParam8;
};

// Each finding of the musician's tries, as a row: what the editor holds after it, and what a
// start to the instrument of every group must ask.
TEST_F(SyncConsentTest, EditsSavesFavouritesAndStoresNeverMakeTheInitialDataTheMusiciansOwn) {
    const Groups all = groups({SyncConsent::Global, SyncConsent::Current, SyncConsent::Voices});
    struct Row {
        const char* done;
        Mode::Mode mode;
        std::function<void()> make;
        Groups asked;
    };
    const Row rows[] = {
        {"one step of part 1's pan, then Save As (a document in place of the new one)", Mode::Multi,
         [&] {
             nudge(kMultiPartParam8, kPartPan, 0);
             QBuffer file;
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QDataStream stream(&file);
             ASSERT_EQ(qself().DSL_saveViaStream(stream, J5VQObject::kKindEditorFile), S_OK);
             ASSERT_FALSE(qself().isNewDocument());
         },
         all},
        {"a document saved from the initial data, opened", Mode::Multi,
         [&] {
             QByteArray document;
             ASSERT_TRUE(api->getJ5VEditorFileData(document));
             ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
             ASSERT_TRUE(api->setJ5VEditorFileData(document));
         },
         all},
        {"one click on Layer 4 Parts", Mode::Multi,
         [&] { nudge(DA::kSystemParam8, kLayer1to4Parts); }, all},
        {"the master volume, of voice mode", Mode::Voice,
         [&] { nudge(DA::kSystemParam8, kMasterVolume); }, all},
        {"a favourite mark on a preset voice", Mode::Multi,
         [&] { ASSERT_EQ(api->MAPI_setVoiceFavoritesFlag(VoiceBank::kPR1, 3, true, false), S_OK); },
         all},
        {"all favourite marks cleared", Mode::Multi,
         [&] { ASSERT_EQ(api->MAPI_clearAllVoiceFavoritesFlag(), S_OK); }, all},
        {"the voice stored into USER1 001", Mode::Voice,
         [&] { api->MAPI_storeVoice(VoiceBank::kUS1, 0); }, all},
        {"another voice chosen for part 3", Mode::Multi,
         [&] { ASSERT_EQ(api->MAPI_voiceChange(2, 63, 1, 5, false, false), S_OK); }, all},
        {"the musician's own document (every piece changed) opened", Mode::Multi,
         [&] { openOwnDocument(); }, groups({SyncConsent::Voices})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.done);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        mode(row.mode);
        EXPECT_EQ(toConfirm(), all) << "a new document";
        row.make();
        EXPECT_EQ(toConfirm(), row.asked);
    }
}

TEST_F(SyncConsentTest, AStoredVoiceHoldsItsSlotAndAFavouriteMarkTheFavouritesOnly) {
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    mode(Mode::Voice);
    api->MAPI_storeVoice(VoiceBank::kUS1, 0);
    ASSERT_EQ(api->MAPI_setVoiceFavoritesFlag(VoiceBank::kPR1, 3, true, false), S_OK);
    const SyncConsent::Report now = report();
    EXPECT_EQ(now.ownSlots[SyncConsent::NormalUser1], 1);
    for (int bank : {SyncConsent::NormalUser2, SyncConsent::NormalUser3, SyncConsent::DrumUser,
                     SyncConsent::PresetFavorites})
        EXPECT_EQ(now.ownSlots[static_cast<std::size_t>(bank)], 0) << bank;
    EXPECT_TRUE(now.edits[SyncConsent::FavoritesPiece].any());
    // The voice plays the slot it was stored into: a change of its selection, an edit of the
    // initial voice.
    EXPECT_EQ(now.voice, Holding::Initial);
}

// A part given a user slot plays the slot's voice as the editor's library holds it: it holds the
// farther from the musician's of what it held (its settings) and of the slot. A slot the
// instrument stored the part's voice into holds what the part holds.
TEST_F(SyncConsentTest, APartGivenASlotHoldsTheFartherOfItsOwnOriginAndTheSlots) {
    const std::function<void(SyncConsent&)> partHeld[] = {
        [](SyncConsent&) {},
        [](SyncConsent& c) {
            c.receivedWhole({{}, true, {}}, false);
        },
        [](SyncConsent& c) {
            c.runCompleted({{}, true, {}}, false, false);
        },
        [](SyncConsent& c) { c.partsLeftWithoutTheirData(SyncConsent::Parts().set(0)); }};
    constexpr Holding kHeld[] = {Holding::Initial, Holding::Instruments, Holding::Musicians,
                                 Holding::WithoutData};
    // Rows: what the part held; columns: what the slot holds (initial, instrument's, musician's).
    constexpr Holding kPlays[4][3] = {
        {Holding::Initial, Holding::Initial, Holding::Initial},
        {Holding::Initial, Holding::Instruments, Holding::Instruments},
        {Holding::Initial, Holding::Instruments, Holding::Musicians},
        {Holding::WithoutData, Holding::WithoutData, Holding::WithoutData}};
    switches(Direction::SyncDirection_ToDevice, Direction::SyncDirection_ToDevice);
    for (std::size_t part = 0; part < std::size(kHeld); ++part)
        for (std::size_t slot = 0; slot < 3; ++slot) {
            for (const bool voiceMode : {false, true}) {
                SCOPED_TRACE(testing::Message() << "part " << part << ", slot " << slot
                                                << (voiceMode ? ", voice mode" : ""));
                SyncConsent consent;
                partHeld[part](consent);
                if (voiceMode && part == 1)
                    consent.receivedWhole({{}, true, {}}, true);
                if (voiceMode && part == 2)
                    consent.runCompleted({{}, true, {}}, true, false);
                consent.slotStored(VoiceBank::kUS2, 7, kHeld[slot]);
                consent.partPlaysSlot(voiceMode, 0, VoiceBank::kUS2, 7);
                // A mixing voice holds no origin of a slot.
                consent.partPlaysSlot(voiceMode, 0, VoiceBank::kMV, 7);
                const SyncConsent::Report now = consent.report(manager(), voiceMode);
                if (!voiceMode) {
                    EXPECT_EQ(now.parts[0], kPlays[part][slot]);
                    EXPECT_EQ(now.parts[1], kHeld[part == 3 ? 0 : part]) << "another part";
                } else if (part != 3) {
                    EXPECT_EQ(now.voice, kPlays[part][slot]);
                }
                // The preset banks' voices are the editor's own, made from initial values.
                for (const VoiceBank::Bank preset : {VoiceBank::kPR8, VoiceBank::kGM})
                    consent.partPlaysSlot(voiceMode, 0, preset, 127);
                const SyncConsent::Report preset = consent.report(manager(), voiceMode);
                const Holding farther = part == 3 ? Holding::WithoutData : Holding::Initial;
                if (!voiceMode)
                    EXPECT_EQ(preset.parts[0], farther);
                else if (part != 3)
                    EXPECT_EQ(preset.voice, farther);
            }
        }
    SyncConsent consent;
    consent.runCompleted({{}, true, {}}, false, false);
    consent.slotStoredFromPart(false, 3, VoiceBank::kUD, 2);
    consent.partPlaysSlot(false, 3, VoiceBank::kUD, 2);
    EXPECT_EQ(consent.slotHolding(VoiceBank::kUD, 2), Holding::Musicians);
    EXPECT_EQ(consent.report(manager(), false).parts[3], Holding::Musicians);
}

// A placeholder chosen for a part leaves its own settings what they held: the question tells
// them apart from the voice. A voice of the musician's or the instrument's chosen next is no
// placeholder: the part holds what its settings held, or the slot's if farther.
TEST_F(SyncConsentTest, APlaceholderChosenForAPartKeepsWhatItsSettingsHold) {
    const auto piece = static_cast<std::size_t>(SyncConsent::FirstPartPiece + 2);
    struct Case {
        bool received;
        Holding next;
        Holding after;
    };
    for (const Case c : {Case{false, Holding::Musicians, Holding::Initial},
                         Case{true, Holding::Musicians, Holding::Musicians},
                         Case{true, Holding::Instruments, Holding::Instruments}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.received ? "a received part" : "a part of the initial data")
                     << ", then a slot holding " << static_cast<int>(c.next));
        SyncConsent consent;
        if (c.received)
            consent.runCompleted({{}, true, {}}, false, false);
        const Holding settings = c.received ? Holding::Musicians : Holding::Initial;
        consent.slotStored(VoiceBank::kUS2, 8, c.next);
        consent.partPlaysSlot(false, 2, VoiceBank::kUS1, 4);
        consent.partPlaysSlot(false, 2, VoiceBank::kPR2, 4);
        SyncConsent::Report now = consent.report(manager(), false);
        EXPECT_EQ(now.parts[2], Holding::Initial);
        EXPECT_TRUE(now.placeholderVoices.test(piece));
        EXPECT_EQ(now.placeholderVoices.count(), 1u);
        EXPECT_EQ(now.settings[piece], settings);
        consent.partPlaysSlot(false, 2, VoiceBank::kUS2, 8);
        now = consent.report(manager(), false);
        EXPECT_EQ(now.parts[2], c.after);
        EXPECT_FALSE(now.placeholderVoices.test(piece));
        // Chosen again, the slot's voice changes nothing more.
        consent.partPlaysSlot(false, 2, VoiceBank::kUS2, 8);
        EXPECT_EQ(consent.report(manager(), false).parts[2], c.after);
        // New data of the part are no placeholder.
        consent.partPlaysSlot(false, 2, VoiceBank::kUS1, 4);
        consent.receivedWhole({{}, true, {}}, false);
        EXPECT_TRUE(consent.report(manager(), false).placeholderVoices.none());
    }
}

// The instrument's own voice select of a part (its panel's three parameter changes) gives the
// editor's part its library's voice of the slot, here a placeholder: the part holds the editor's
// initial data. The same select answered while a transfer holds the token is the transfer's, and
// one the model ignores leaves the part's voice, and its origin, as they were.
TEST_F(SyncConsentTest, AVoiceSelectTheInstrumentSendsTakesItsSlotsOriginOutsideATransfer) {
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    mode(Mode::Multi);
    goOnline();
    unsigned msb = 0;
    unsigned lsb = 0;
    ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(VoiceBank::kUS1, &msb, &lsb), S_OK);
    struct Case {
        const char* name;
        bool transferRuns;
        bool ignored;
        unsigned char number;
        Holding after;
    };
    CMA_vst_rack_qx::AdditionalParameterModel& additional =
        *assistant().modelAssistant()->getCoreModel()->additional();
    for (const Case& c : {Case{"no transfer runs", false, false, 5, Holding::Initial},
                          Case{"a transfer runs", true, false, 6, Holding::Musicians},
                          Case{"the model ignores it", false, true, 7, Holding::Musicians}}) {
        SCOPED_TRACE(c.name);
        api->syncConsent().runCompleted({{}, true, {}}, false, false);
        const int was = editorValue(kMultiPartVoice, DA::kProgramNumber, 0);
        ASSERT_NE(was, c.number);
        additional.multi.param8.set(c.ignored ? 1 : 0, CMA_vst_rack_qx::ADD::Multi_ChangeDisturb,
                                    true);
        if (c.transferRuns)
            ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
        instrument.transmit(SimulatedInstrument::parameterChange(
            0x37, 0x00, 0x01, {static_cast<unsigned char>(msb)}));
        instrument.transmit(SimulatedInstrument::parameterChange(
            0x37, 0x00, 0x02, {static_cast<unsigned char>(lsb)}));
        const bool arrived = instrumentSendsInOrder(
            SimulatedInstrument::parameterChange(0x37, 0x00, 0x03, {c.number}));
        if (c.transferRuns)
            api->MAPI_resetSyncReadyFlag();
        additional.multi.param8.set(0, CMA_vst_rack_qx::ADD::Multi_ChangeDisturb, true);
        ASSERT_TRUE(arrived);
        ASSERT_EQ(editorValue(kMultiPartVoice, DA::kProgramNumber, 0), c.ignored ? was : c.number);
        const SyncConsent::Report now = report();
        EXPECT_EQ(now.parts[0], c.after);
        EXPECT_EQ(now.parts[1], Holding::Musicians);
    }
}

// Voice mode's voice select of the instrument (65 00 00..02) likewise: a placeholder or a preset
// voice makes the current voice the editor's initial data, and the musician's own slot keeps it
// theirs; the same select while a transfer holds the token is the transfer's.
TEST_F(SyncConsentTest, AVoiceSelectTheInstrumentSendsInVoiceModeTakesItsSlotsOrigin) {
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    mode(Mode::Voice);
    goOnline();
    struct Case {
        const char* name;
        bool transferRuns;
        VoiceBank::Bank bank;
        Holding slot;
        unsigned char number;
        Holding after;
    };
    for (const Case& c :
         {Case{"a placeholder", false, VoiceBank::kUS1, Holding::Initial, 5, Holding::Initial},
          Case{"a preset voice", false, VoiceBank::kPR1, Holding::Initial, 6, Holding::Initial},
          Case{"the musician's slot", false, VoiceBank::kUS2, Holding::Musicians, 7,
               Holding::Musicians},
          Case{"a placeholder while a transfer runs", true, VoiceBank::kUS1, Holding::Initial, 8,
               Holding::Musicians}}) {
        SCOPED_TRACE(c.name);
        api->syncConsent().runCompleted({{}, true, {}}, true, false);
        if (!SyncConsent::isPresetBank(c.bank))
            api->syncConsent().slotStored(c.bank, c.number, c.slot);
        unsigned msb = 0;
        unsigned lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(c.bank, &msb, &lsb), S_OK);
        ASSERT_NE(editorValue(kMultiPartVoice, DA::kProgramNumber, 0), c.number);
        if (c.transferRuns)
            ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
        instrument.transmit(SimulatedInstrument::parameterChange(
            0x65, 0x00, 0x00, {static_cast<unsigned char>(msb)}));
        instrument.transmit(SimulatedInstrument::parameterChange(
            0x65, 0x00, 0x01, {static_cast<unsigned char>(lsb)}));
        const bool arrived = instrumentSendsInOrder(
            SimulatedInstrument::parameterChange(0x65, 0x00, 0x02, {c.number}));
        if (c.transferRuns)
            api->MAPI_resetSyncReadyFlag();
        ASSERT_TRUE(arrived);
        ASSERT_EQ(editorValue(kMultiPartVoice, DA::kProgramNumber, 0), c.number);
        EXPECT_EQ(report().voice, c.after);
    }
}

TEST_F(SyncConsentTest, AnEditIsRememberedWithItsPieceAndNoneChangesWhereItsDataCameFrom) {
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    mode(Mode::Multi);
    nudge(kMultiPartParam8, kPartPan, 0);
    nudge(38, kReverbReturn);
    const SyncConsent::Report now = report();
    EXPECT_EQ(now.parts[0], Holding::Initial);
    EXPECT_EQ(now.multiCommon, Holding::Initial);
    EXPECT_EQ(now.edits[SyncConsent::FirstPartPiece].count, 1);
    ASSERT_EQ(now.editNames[SyncConsent::FirstPartPiece].size(), 1u);
    EXPECT_FALSE(now.editNames[SyncConsent::FirstPartPiece].front().empty());
    EXPECT_EQ(now.edits[SyncConsent::CommonPiece].count, 1);
    EXPECT_FALSE(now.edits[SyncConsent::FirstPartPiece + 1].any());
    for (int piece = 0; piece < SyncConsent::kGlobalPieces; ++piece)
        EXPECT_FALSE(now.edits[static_cast<std::size_t>(piece)].any()) << piece;
}

TEST_F(SyncConsentTest, ADocumentACompleteRunAndAFailedOneHoldWhatTheyBrought) {
    SyncRounds rounds(manager(), instrument);
    // The instrument holds settings and a voice of its own.
    rounds.editorImage();
    rounds.changeInstrument(rounds.voice());
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);

    // A complete run holds what it moved: the global group alone, then the current voice.
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchGlobal).endPercent, 100);
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Current, SyncConsent::Voices}));
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchCurrent).endPercent, 100);
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Voices}));

    // A new document holds nothing; one opened holds what differs from the initial data.
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    EXPECT_EQ(toConfirm(),
              groups({SyncConsent::Global, SyncConsent::Current, SyncConsent::Voices}));
    ASSERT_TRUE(api->setJ5VEditorFileData(document));
    // The instrument's system settings were its own; its controller assignments and micro
    // tunings were the editor's initial data, and the document holds them as such.
    EXPECT_EQ(toConfirm(), groups({SyncConsent::Global, SyncConsent::Voices}));
    EXPECT_EQ(report().global[SyncConsent::SystemSettings], Holding::Musicians);
    EXPECT_EQ(report().global[SyncConsent::ControllerAssignments], Holding::Initial);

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
    for (Holding piece : after.global)
        EXPECT_EQ(piece, Holding::Instruments);
    EXPECT_EQ(after.voice, Holding::Initial);
    EXPECT_EQ(after.toConfirm, groups({SyncConsent::Current, SyncConsent::Voices}));

    // A part a failed transfer left without its data is asked for, edited or not.
    mode(Mode::Multi);
    api->syncConsent().partsLeftWithoutTheirData(SyncConsent::Parts().set(9));
    EXPECT_EQ(report().parts[9], Holding::WithoutData);
    nudge(kMultiPartParam8, kPartPan, 9);
    EXPECT_EQ(report().parts[9], Holding::WithoutData);
    EXPECT_TRUE(toConfirm().test(SyncConsent::Current));
}

// A document the editor saved from its initial data, opened again in each mode: every piece is
// the editor's initial data still, and none of its mixing voices goes out; the host's state
// restored from it likewise.
// A new editor, in multi mode, knows the initial data of voice mode before it first changes into
// it: a document or host state of voice mode opened there changes the mode with the document's
// own voice, and is told by those initial data all the same.
TEST_F(SyncConsentTest, ANewEditorTellsAVoiceModeDocumentByTheInitialData) {
    ASSERT_TRUE(api->isVoiceMode());
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    QByteArray initial;
    ASSERT_TRUE(api->getJ5VEditorFileData(initial));
    nudge(kVoiceCommonParam8, kVoicePan);
    QByteArray own;
    ASSERT_TRUE(api->getJ5VEditorFileData(own));
    const std::pair<QByteArray*, Holding> rows[] = {{&initial, Holding::Initial},
                                                    {&own, Holding::Musicians}};
    for (const auto& [document, held] : rows) {
        SCOPED_TRACE(held == Holding::Initial ? "the initial data" : "the musician's voice");
        J5VIMemAPI_vst_rack_qx* fresh = makeDeviceMemApi();
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->isVoiceMode());
        EXPECT_TRUE(fresh->setJ5VEditorFileData(*document));
        EXPECT_TRUE(fresh->isVoiceMode());
        EXPECT_EQ(fresh->consentReport(*fresh->MAPI_getAutoSyncManager()).voice, held);
        fresh->Release();
    }
}

TEST_F(SyncConsentTest, ADocumentOfTheInitialDataHoldsNothingOfTheMusicians) {
    for (Mode::Mode each : {Mode::Multi, Mode::Voice}) {
        SCOPED_TRACE(each == Mode::Voice ? "voice mode" : "multi mode");
        mode(each);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        QByteArray document;
        ASSERT_TRUE(api->getJ5VEditorFileData(document));
        QByteArray saved;
        {
            QBuffer state(&saved);
            ASSERT_TRUE(state.open(QIODevice::WriteOnly));
            QDataStream stream(&state);
            ASSERT_EQ(api->MAPI_saveViaStream(stream), S_OK);
        }
        for (bool hostState : {false, true}) {
            ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
            // The editor holds other global settings when it opens the document: the document's
            // must replace every one for its pieces to be the initial data again.
            nudge(DA::kSystemParam8, kMasterVolume);
            nudge(DA::kSystemParam8, kArp1to5SelectControlNumber);
            nudge(kFirstMicroTuningTable + 4, 1);
            if (hostState) {
                QBuffer state(&saved);
                ASSERT_TRUE(state.open(QIODevice::ReadOnly));
                QDataStream stream(&state);
                ASSERT_EQ(api->MAPI_loadViaStream(stream), S_OK);
            } else {
                ASSERT_TRUE(api->setJ5VEditorFileData(document));
            }
            const SyncConsent::Report now = report();
            for (Holding piece : now.global)
                EXPECT_EQ(piece, Holding::Initial);
            EXPECT_EQ(now.voice, Holding::Initial);
            if (each == Mode::Multi) {
                EXPECT_EQ(now.multiCommon, Holding::Initial);
                for (int part = 0; part < SyncConsent::kParts; ++part)
                    EXPECT_EQ(now.parts[static_cast<std::size_t>(part)], Holding::Initial) << part;
                EXPECT_TRUE(now.mixingVoicesSent.none());
            }
            for (int own : now.ownSlots)
                EXPECT_EQ(own, 0);
        }
    }
}

} // namespace

namespace {

// The global settings are pieces of their own: the system settings, the controller assignments
// and each micro tuning. The instrument's controller assignments and micro tunings received and
// kept in a document, beside system settings that equal the initial data: one click on Layer
// 1-4 Parts makes the system settings the editor's initial data with that change, and only they
// ask.
TEST_F(SyncConsentTest, OneSystemSettingHoldsTheSystemSettingsOnly) {
    mode(Mode::Multi);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    instrumentWithOwnControllersAndTunings();
    ASSERT_EQ(receiveOnly(CSyncManager::kSwitchGlobal).endPercent, 100);
    EXPECT_FALSE(toConfirm().test(SyncConsent::Global));
    saveNewAndOpen();
    nudge(DA::kSystemParam8, kLayer1to4Parts);
    const SyncConsent::Report now = report();
    EXPECT_TRUE(now.toConfirm.test(SyncConsent::Global));
    EXPECT_EQ(holding(now, Holding::Initial), SyncConsent::GlobalPieces().set(0))
        << "only the system settings hold the initial data";
    EXPECT_EQ(now.edits[SyncConsent::SystemPiece].count, 1);
    for (int piece = SyncConsent::ControllersPiece; piece < SyncConsent::kGlobalPieces; ++piece)
        EXPECT_FALSE(now.edits[static_cast<std::size_t>(piece)].any()) << piece;
}

// An edit of a micro tuning or a controller assignment is told with its own piece and changes
// no piece's origin; initialising a tuning of the musician's leaves it theirs.
TEST_F(SyncConsentTest, AMicroTuningAndAControllerAssignmentAreEditedApart) {
    mode(Mode::Multi);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    // The system settings and controller assignments the musician's, the micro tunings the
    // initial data, in a document.
    nudge(DA::kSystemParam8, kMasterVolume);
    nudge(DA::kSystemParam8, kArp1to5SelectControlNumber);
    saveNewAndOpen();
    SyncConsent::Report now = report();
    EXPECT_TRUE(now.toConfirm.test(SyncConsent::Global));
    EXPECT_EQ(holding(now, Holding::Musicians), SyncConsent::GlobalPieces().set(0).set(1));
    // Micro tuning 3's C, then a controller assignment.
    nudge(kFirstMicroTuningTable + 2, 1);
    nudge(DA::kSystemParam8, kArp1to5SelectControlNumber);
    now = report();
    EXPECT_EQ(holding(now, Holding::Musicians), SyncConsent::GlobalPieces().set(0).set(1));
    EXPECT_EQ(now.edits[SyncConsent::FirstMicroTuningPiece + 2].count, 1);
    ASSERT_EQ(now.editNames[SyncConsent::FirstMicroTuningPiece + 2].size(), 1u);
    EXPECT_EQ(now.edits[SyncConsent::ControllersPiece].count, 1);
    for (int tuning : {0, 1, 3, 4, 5, 6, 7})
        EXPECT_FALSE(
            now.edits[static_cast<std::size_t>(SyncConsent::FirstMicroTuningPiece + tuning)].any())
            << tuning;
    EXPECT_FALSE(now.edits[SyncConsent::SystemPiece].any());

    // Every piece the musician's: no question; a tuning initialised stays theirs.
    openOwnDocument();
    EXPECT_FALSE(toConfirm().test(SyncConsent::Global));
    ASSERT_EQ(api->MAPI_initializeMicroTuning(2), S_OK);
    EXPECT_FALSE(toConfirm().test(SyncConsent::Global));
}

// A receive that got the system settings, the controller assignments, every micro tuning's table
// and three names, then failed at the fourth name: the parameters are the instrument's own, the
// micro tunings still the initial data (the model keeps no block of a transfer of them that
// failed, so a send would replace the instrument's with the initial data).
TEST_F(SyncConsentTest, AReceiveThatFailsAmongTheMicroTuningsHoldsWhatCameWhole) {
    mode(Mode::Multi);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    instrumentWithOwnControllersAndTunings();
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    instrument.setCable([](const Bytes& m) {
        return InstrumentImage::isBulkDump(m) && InstrumentImage::addressOf(m) == 0x005300
                   ? SimulatedInstrument::Cable::Damage
                   : SimulatedInstrument::Cable::Pass;
    });
    const SyncOutcome failed = receiveOnly(CSyncManager::kSwitchGlobal);
    instrument.setCable(nullptr);
    EXPECT_LT(failed.endPercent, 100);
    const SyncConsent::Report now = report();
    EXPECT_EQ(holding(now, Holding::Instruments), SyncConsent::GlobalPieces(0b11))
        << "the system settings and the controller assignments";
    EXPECT_EQ(holding(now, Holding::Initial), SyncConsent::GlobalPieces(0b1111111100));
    EXPECT_TRUE(now.toConfirm.test(SyncConsent::Global));
}

} // namespace
