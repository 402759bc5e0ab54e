// Seeded random sequences of what a musician does with the editor and the simulated instrument
// (in multi mode; every piece of the instrument holds content of its own), judged after every
// step: whatever the instrument heard of the editor's data replaces what it held only where that
// is what the musician put into the piece (received, opened from a document whose piece is not
// the initial data, stored, or the values they edited), or where a question answered Send named
// the piece; and a question, when one comes, says the instrument would lose exactly the pieces
// the musician holds nothing of. A start asks as the Auto Sync and Data Sync windows ask: when
// the consent has groups to confirm. After a receive, the editor gives back what it brought of
// the global settings as the instrument holds them, byte for byte. A failure prints its seed and
// the shortest sequence found that still fails.
#include "addons/common/ComAddOnBase.h"
#include "addons/common/library/CLibraryList.h"
#include "addons/import_store/ImportDragPayload.h"
#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/ImportStoreAddOn.h"
#include "addons/import_store/ImportUserBankList.h"
#include "addons/sync/datasync/BulkDialog.h"
#include "addons/sync/syncdialog/SendQuestion.h"
#include "addons/sync/tests/support/DawProject.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/PreferenceIds.h"
#include "console/memapi/UserPreferences.h"
#include "console/midi/CMidiReceive.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/EditorsMixingVoice.h"
#include "console/tests/support/HostPortPair.h"
#include "console/tests/support/MultiImage.h"
#include "console/tests/support/OlderVoiceFiles.h"
#include "console/tests/support/QuietWire.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/UndoStep.h"
#include "console/tests/support/WireFixture.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/events/MPEventRecords.h"
#include "testsupport/ModalDialogDriver.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/plural/CPluralButtons.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

constexpr int kDeadlineMs = 60000;
constexpr int kLostMessageMs = 2000;
using namespace editedParams;
constexpr short kLayer4Parts = kLayer1to4PartsSwitch;
using DeviceAddresses::kFirstControllerAssignment;
constexpr int kControllerAssignments = static_cast<int>(std::size(kControllerAddresses));
constexpr short kFirstMicroTuningTable = kSystemMicroTuningParam8;
constexpr int kMicroTuningKeys = 12;
// Voice mode's system blocks the global group carries, and the master effect's switch in its
// block.
constexpr std::uint32_t kMasterEqAddress = 0x002000;
constexpr std::uint32_t kMasterEffectAddress = 0x002100;
constexpr std::size_t kMasterEffectSwitch = 35;
constexpr std::uint32_t kAudioInputAddress = 0x004100;
// The offsets a micro tuning's key can hold on the instrument ("-99" to "+99").
constexpr int kLowestOffset = 29;
constexpr int kHighestOffset = 227;
// A micro tuning's offsets on the wire: each key's in two data bytes, its high bit first.
constexpr std::size_t kMicroTuningBlockSize = 2 * kMicroTuningKeys;
// The instrument's offsets of micro tuning t, unlike the initial data's centre at every key:
// the eight tunings' 96 offsets spread over the whole range, lowest and highest among them.
Bytes instrumentsTuning(int tuning) {
    constexpr int kOffsets = SyncConsent::kMicroTunings * kMicroTuningKeys;
    Bytes data;
    for (int key = 0; key < kMicroTuningKeys; ++key) {
        const int offset = kLowestOffset + (tuning * kMicroTuningKeys + key) *
                                               (kHighestOffset - kLowestOffset) / (kOffsets - 1);
        data.push_back(static_cast<unsigned char>(offset >> 7));
        data.push_back(static_cast<unsigned char>(offset & 0x7F));
    }
    return data;
}
// The blocks of the global group's micro tunings: the offsets (00 3t 00) and the names
// (00 5t 00).
bool isMicroTuningTable(std::uint32_t address) {
    return (address >> 16) == 0x00 && ((address >> 8) & 0xF0) == 0x30 &&
           ((address >> 8) & 0x0F) < SyncConsent::kMicroTunings && (address & 0xFF) == 0;
}
bool isMicroTuningBlock(std::uint32_t address) {
    return isMicroTuningTable(address) ||
           ((address >> 16) == 0x00 && ((address >> 8) & 0xF0) == 0x50 &&
            ((address >> 8) & 0x0F) < SyncConsent::kMicroTunings && (address & 0xFF) == 0);
}
// The instrument's layer switch.
constexpr std::uint32_t kLayerAddress = 0x00000C;
// The instrument's value of controller assignment c: unlike the initial data, in its range (the
// first is a switch).
unsigned char instrumentsController(int c) {
    return static_cast<unsigned char>(c == 0 ? 1 : 40 + c);
}
constexpr short kMultiCommonName = 36;
constexpr short kName = 1;
constexpr short kPartOutputSelect = 24;
constexpr unsigned char kUser1 = 0x0A;
constexpr int kSlots = 128;
// The part whose voice arrives damaged in a receive that fails part-way.
constexpr int kFailingPart = 5;

// What the musician does; each step draws one, with its arguments.
enum class Act {
    EditPart,
    EditCommon,
    EditSystem,
    FavouriteMark,
    StoreIntoUser1,
    DropIntoUser1,
    Save,
    Open,
    HostStateSave,
    HostStateRestore,
    NewDocument,
    ReceiveWhole,
    ReceiveFailingPartWay,
    StartAutoSync,
    StartDataSyncUser1,
    ReceiveUser1,
    EditControllerAssignment,
    EditMicroTuning,
    ReceiveFailingAtAMicroTuningsName,
    RenameUserVoice,
    RenameMulti,
    PartTreePaste,
    InitCurrentMixing,
    UndoEdit,
    HostStateRestoreIntoNewEditor,
    SwitchMode,
    EditVoice,
    StartInAutoSyncWindow,
    OnlineButton,
    StartInDataSyncWindow,
    SetupOk,
    SaveAs,
    Replug,
    ImportIntoUser1,
    kCount
};
const char* nameOf(Act act) {
    switch (act) {
    case Act::EditPart:
        return "edit a part's pan";
    case Act::EditCommon:
        return "edit the multi's reverb";
    case Act::EditSystem:
        return "edit a system setting";
    case Act::FavouriteMark:
        return "a favourite mark";
    case Act::StoreIntoUser1:
        return "store a part's voice into USER1";
    case Act::DropIntoUser1:
        return "drop a USER1 voice onto another USER1 slot in the library";
    case Act::Save:
        return "Save";
    case Act::Open:
        return "Open a document saved before";
    case Act::HostStateSave:
        return "the host saves its state";
    case Act::HostStateRestore:
        return "the host restores a state into the editor";
    case Act::NewDocument:
        return "File > New";
    case Act::ReceiveWhole:
        return "receive the global settings and the multi";
    case Act::ReceiveFailingPartWay:
        return "a receive that fails at part 6";
    case Act::StartAutoSync:
        return "Start in Auto Sync (global and current to the instrument)";
    case Act::StartDataSyncUser1:
        return "Start in Data Sync (Normal User 1 to the instrument)";
    case Act::ReceiveUser1:
        return "Data Sync receives Normal User 1";
    case Act::EditControllerAssignment:
        return "edit a controller assignment";
    case Act::EditMicroTuning:
        return "edit a micro tuning";
    case Act::ReceiveFailingAtAMicroTuningsName:
        return "a receive that fails at a micro tuning's name";
    case Act::RenameUserVoice:
        return "rename a USER1 voice in the library";
    case Act::RenameMulti:
        return "rename the multi";
    case Act::PartTreePaste:
        return "copy a part onto another in the part tree";
    case Act::InitCurrentMixing:
        return "Initialize Current Mixing";
    case Act::UndoEdit:
        return "edit a part's pan, then undo";
    case Act::HostStateRestoreIntoNewEditor:
        return "the host restores a state into a new editor";
    case Act::SwitchMode:
        return "the mode switch (even: voice mode, odd: multi mode)";
    case Act::EditVoice:
        return "edit the voice-mode voice's pan";
    case Act::StartInAutoSyncWindow:
        return "Start in the Auto Sync window (global and current to the instrument)";
    case Act::OnlineButton:
        return "the online button (even: Auto Start off, odd: on)";
    case Act::StartInDataSyncWindow:
        return "Start in the Data Sync window (Normal User 1 transmitted)";
    case Act::SetupOk:
        return "the instrument silent, Setup's OK, its next answer (even: Auto Start off, odd: on)";
    case Act::SaveAs:
        return "File > Save As..., a new file chosen in its dialog";
    case Act::Replug:
        return "the instrument unplugged and plugged in again (even: Auto Start off, odd: on)";
    case Act::ImportIntoUser1:
        return "File > Import..., a voice of a file into USER1 (even a: the rack voice file, odd: "
               "a file Save As wrote; even b: the Import button, odd: a drag)";
    case Act::kCount:
        break;
    }
    return "";
}
enum class Answer { Send, ReceiveInstead, Cancel };
const char* nameOf(Answer answer) {
    return answer == Answer::Send             ? "Send"
           : answer == Answer::ReceiveInstead ? "Receive Instead"
                                              : "Cancel";
}

struct Step {
    Act act;
    int a = 0;
    int b = 0;
    Answer answer = Answer::Cancel;
};
std::string describe(const std::vector<Step>& steps) {
    std::ostringstream out;
    for (std::size_t i = 0; i < steps.size(); ++i)
        out << "  " << i + 1 << ". " << nameOf(steps[i].act) << " (" << steps[i].a << ", "
            << steps[i].b << ", answered " << nameOf(steps[i].answer) << ")\n";
    return out.str();
}

// What the test knows of each piece, independently of the editor: whether the editor's data of
// it is the musician's to send (received, opened from a document where it is not the initial
// data, stored, or sent to the instrument already), and whether it differs from the editor's
// initial data.
// The pieces of the global settings, in the consent's order; set all at once by a bool.
struct GlobalFlags {
    std::array<bool, SyncConsent::kGlobalPieces> piece{};
    GlobalFlags& operator=(bool all) {
        piece.fill(all);
        return *this;
    }
    bool& operator[](int index) { return piece[static_cast<std::size_t>(index)]; }
    bool all() const {
        return std::all_of(piece.begin(), piece.end(), [](bool own) { return own; });
    }
    bool any() const {
        return std::any_of(piece.begin(), piece.end(), [](bool own) { return own; });
    }
};
struct Pieces {
    GlobalFlags global;
    bool voice = false;
    bool common = false;
    std::array<bool, 16> parts{};
    std::array<bool, kSlots> voices{};
};
struct Known {
    Pieces own;
    Pieces differs;
    // The pieces that hold data received from the instrument (unlike the initial data in every
    // piece), which a document saved keeps.
    Pieces received;
};

// What a saved document holds of received data, and the editor's data as it was saved.
struct Saved {
    Pieces received;
    SyncConsent::Images images;
};

class ConsentProperty : public sync_test::SyncDialogFixture {
protected:
    // With the file commands, whose Save As the musician uses, and the Import window.
    ConsentProperty()
        : SyncDialogFixture({{QStringLiteral(KRQX_SAVELOAD_ADDON),
                              QStringLiteral("libvst_rack_qx_saveload_addon.so.1")},
                             {QStringLiteral(KRQX_IMPORT_STORE_ADDON),
                              QStringLiteral("libvst_rack_qx_import_store_addon.so.1")}}) {
        // The host's editor as it starts, its windows opened by the musician alone (the
        // console's own opening of the synchronisation window on an answer is the online
        // button's step). The editor first makes the instrument's mixing voice: a whole voice,
        // as the editor takes no other.
        const Bytes wholeMixingVoice = editorsMixingVoice(*api, 0);
        EXPECT_GT(wholeMixingVoice.size(), 4u);
        EXPECT_EQ(api->MAPI_editorDataInit(), S_OK);
        api->MAPI_preventOpenSyncDialog(true);
        SyncRounds::bothInMultiMode(*api, instrument);
        instrument.answersActiveSense = true;
        // The instrument's own content, in every piece unlike the editor's initial data: its
        // multi and parts, mixing voices, micro tunings, system settings and user voices.
        instrument.forget();
        EXPECT_TRUE(sendBulkDirectly(*api, Bulk::CurrentMulti, kDeadlineMs));
        initialMulti = MultiImage::from(instrument.messages());
        multi = initialMulti.changed('Q');
        EXPECT_TRUE(multi.whole());
        for (Bulk::BulkType type : {Bulk::MicroTunings, Bulk::NormalUser1}) {
            instrument.forget();
            EXPECT_TRUE(sendBulkDirectly(*api, type, kDeadlineMs));
            for (const Bytes& m : instrument.messages())
                if (InstrumentImage::isBulkDump(m) && m[7] != 0x11) {
                    const std::uint32_t address = InstrumentImage::addressOf(m);
                    initialBlocks[address] = blockData(m);
                    // Offsets the instrument can hold: a first byte changed would lie past them.
                    if (isMicroTuningTable(address)) {
                        EXPECT_EQ(blockData(m).size(), kMicroTuningBlockSize);
                        ownBlocks[address] = SimulatedInstrument::bulkDump(
                            m[7], m[8], m[9], instrumentsTuning(m[8] & 0x0F));
                    } else {
                        ownBlocks[address] = InstrumentImage::changed({m}, 0, 'Q').front();
                    }
                }
        }
        // The instrument's own voice of voice mode, and the initial value of the voice edits.
        SyncRounds::startInVoiceMode(*api);
        instrument.setValue(SyncRounds::kModeAddress, Mode::Voice);
        instrument.forget();
        EXPECT_TRUE(sendBulkDirectly(*api, Bulk::CurrentVoice, kDeadlineMs));
        initialVoice = InstrumentImage::voiceRun(instrument.messages());
        ownVoice = InstrumentImage::changed(initialVoice, 1, 'Z');
        EXPECT_FALSE(ownVoice.empty());
        // Voice mode's system blocks of the global settings, each with a value of its own in the
        // value's range: the master EQ's low gain (52 to 76), the master effect switched the
        // other way, the audio input's volume (0 to 127).
        instrument.forget();
        EXPECT_TRUE(sendBulkDirectly(*api, Bulk::System, kDeadlineMs));
        for (const Bytes& m : instrument.messages()) {
            if (!InstrumentImage::isBulkDump(m))
                continue;
            const std::uint32_t address = InstrumentImage::addressOf(m);
            Bytes data = blockData(m);
            if (address == kMasterEqAddress && data.size() > 0)
                data[0] = 70;
            else if (address == kMasterEffectAddress && data.size() > kMasterEffectSwitch)
                data[kMasterEffectSwitch] ^= 1;
            else if (address == kAudioInputAddress && data.size() > 1)
                data[1] = 90;
            else
                continue;
            initialBlocks[address] = blockData(m);
            ownBlocks[address] = SimulatedInstrument::bulkDump(m[7], m[8], m[9], data);
        }
        EXPECT_EQ(ownBlocks.count(kMasterEqAddress) + ownBlocks.count(kMasterEffectAddress) +
                      ownBlocks.count(kAudioInputAddress),
                  3u);
        initialValues[{kVoiceCommonParam8, kVoicePan, 0}] =
            editorValue(kVoiceCommonParam8, kVoicePan, 0);
        SyncRounds::bothInMultiMode(*api, instrument);
        // The user voices as the initial data holds them, to tell a document's voices by (the
        // editor's own start, the fixture's transfers take nothing into it).
        for (int slot = 0; slot < kSlots; ++slot)
            initialVoices[static_cast<std::size_t>(slot)] = userVoice(slot);
        // Every placeholder of the normal user banks: one imported is still the editor's.
        for (const VoiceBank::Bank bank : {VoiceBank::kUS1, VoiceBank::kUS2, VoiceBank::kUS3})
            for (int slot = 0; slot < kSlots; ++slot) {
                QByteArray voice;
                if (api->MAPI_getBankVoiceParam(voice, bank, slot) == S_OK)
                    placeholders.insert(voice);
            }
        // The values of the parameters the sequences edit, as the initial data has them.
        std::vector<std::tuple<short, short, short>> edited = {{kSystemParam8, kMasterVolume, 0},
                                                               {kSystemParam8, kLayer4Parts, 0},
                                                               {kMultiReverb, kReverbReturn, 0}};
        for (short c = 0; c < kControllerAssignments; ++c)
            edited.emplace_back(kSystemParam8, kFirstControllerAssignment + c, 0);
        for (short tuning = 0; tuning < SyncConsent::kMicroTunings; ++tuning)
            for (short key = 1; key <= kMicroTuningKeys; ++key)
                edited.emplace_back(kFirstMicroTuningTable + tuning, key, 0);
        for (short part = 0; part < 16; ++part) {
            edited.emplace_back(kMultiPartParam8, kPartPan, part);
            for (short param = 1; param <= 3; ++param)
                edited.emplace_back(kMultiPartVoice, param, part);
        }
        // The part values a part-tree paste copies: the part's own settings around its pan (its
        // voice and output go with other pages).
        for (short param = kPartPan - 3; param <= kPartPan + 3; ++param)
            if (param != kPartOutputSelect &&
                api->MAPI_getIndParamMax(kMultiPartParam8, param, 0, nullptr) >
                    api->MAPI_getIndParamMin(kMultiPartParam8, param, 0, nullptr))
                pastedParams.push_back(param);
        for (short part = 0; part < 16; ++part)
            for (short param : pastedParams)
                edited.emplace_back(kMultiPartParam8, param, part);
        for (const auto& [element, param, channel] : edited)
            initialValues[{element, param, channel}] = editorValue(element, param, channel);
        api->MAPI_getStringParam(kMultiCommonName, kName, 0, initialMultiName);
        for (int part = 0; part < MultiImage::kParts; ++part)
            mixingVoices[part] = SimulatedInstrument::bulkDump(
                0x0C, 0x31, static_cast<unsigned char>(part),
                renamedFileDump(wholeMixingVoice, "256:256:MV " + std::to_string(part + 1)));
    }
    // A fresh editor, and the instrument holding its own content again: the editor as it
    // started for a block's first sequence, a new document after that (a new editor for each
    // would cost more than the sequence).
    void begin() {
        instrument.setCable(nullptr);
        instrument.silent = false;
        if (played++ > 0)
            ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        // A sequence that ended in an editor of its own gives the host's editor back.
        if (api != hostApi())
            backToTheHostsEditor();
        api->MAPI_preventOpenSyncDialog(true);
        if (api->isVoiceMode())
            SyncRounds::bothInMultiMode(*api, instrument);
        ASSERT_FALSE(api->isVoiceMode());
        instrument.setValue(SyncRounds::kModeAddress, Mode::Multi);
        instrument.setRun(InstrumentImage::kVoiceHeader, ownVoice);
        heldVoice = ownVoice;
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        multi.answerWith(instrument);
        held.multi = multi.multi;
        held.parts = multi.parts;
        for (int part = 0; part < MultiImage::kParts; ++part)
            instrument.setRun(MultiImage::mixingVoice(part), {mixingVoices[part]});
        for (const auto& [address, block] : ownBlocks)
            instrument.setBlock(address, Bytes(block.begin() + 10, block.end() - 2));
        instrument.setValue(SyncRounds::kMasterVolume, 77);
        instrument.setValue(kLayerAddress, 1);
        giveTheInstrumentItsOwnSwitches();
        for (int c = 0; c < kControllerAssignments; ++c)
            instrument.setValue(kControllerAddresses[c], instrumentsController(c));
        heldGlobal.clear();
        for (const auto& [address, block] : ownBlocks)
            heldGlobal[address] = blockData(block);
        for (int slot = 0; slot < kSlots; ++slot)
            heldSlots[static_cast<std::size_t>(slot)] =
                instrumentSlot(static_cast<unsigned char>(slot));
        heldValues.clear();
        heldValues[SyncRounds::kMasterVolume] = 77;
        heldValues[kLayerAddress] = 1;
        for (int c = 0; c < kControllerAssignments; ++c)
            heldValues[kControllerAddresses[c]] = instrumentsController(c);
        known = {};
        multiOpened.reset();
        documents.clear();
        savedFiles.clear();
        hostStates.clear();
        fails = {};
    }

    // The instrument's own system settings beside those judged, unlike the initial data: the ARP
    // MIDI output, the mutes, solo and the assignable switches, which it answers part by part.
    void giveTheInstrumentItsOwnSwitches() {
        instrument.setValue(0x000028, 1);
        instrument.setValue(0x000029, 9);
        instrument.answerOwnPartSwitches(MultiImage::kParts);
    }

    QByteArray userVoice(int slot) {
        QByteArray voice;
        if (api->MAPI_getBankVoiceParam(voice, VoiceBank::kUS1, slot) != S_OK)
            voice.clear();
        return voice;
    }
    // Whether the editor's value of a parameter the sequence may have edited is not the initial
    // one.
    bool edited(short element, short param, short channel) {
        const auto found = initialValues.find({element, param, channel});
        return found != initialValues.end() &&
               editorValue(element, param, channel) != found->second;
    }
    // A document opened (or a state restored): its pieces are the musician's where they are not
    // the initial data: received ones as it kept them, and where the values the sequence edits
    // are not the initial ones.
    void opened(const Saved& saved) {
        // Received data count where the document or state gave them back as they were saved.
        const SyncConsent::Images now = api->consentImages();
        Pieces received = saved.received;
        for (int piece = 0; piece < SyncConsent::kGlobalPieces; ++piece)
            received.global[piece] =
                received.global[piece] && now.global[static_cast<std::size_t>(piece)] ==
                                              saved.images.global[static_cast<std::size_t>(piece)];
        received.common = received.common && now.common == saved.images.common;
        received.voice = received.voice && now.voice == saved.images.voice;
        for (std::size_t part = 0; part < received.parts.size(); ++part)
            received.parts[part] =
                received.parts[part] && now.parts[part] == saved.images.parts[part];
        known = {};
        known.received = received;
        known.differs.global[SyncConsent::SystemSettings] =
            received.global[SyncConsent::SystemSettings] ||
            edited(kSystemParam8, kMasterVolume, 0) || edited(kSystemParam8, kLayer4Parts, 0);
        bool controllers = received.global[SyncConsent::ControllerAssignments];
        for (short c = 0; c < kControllerAssignments; ++c)
            controllers = controllers || edited(kSystemParam8, kFirstControllerAssignment + c, 0);
        known.differs.global[SyncConsent::ControllerAssignments] = controllers;
        for (short tuning = 0; tuning < SyncConsent::kMicroTunings; ++tuning) {
            bool differs = received.global[SyncConsent::FirstMicroTuning + tuning];
            for (short key = 1; key <= kMicroTuningKeys; ++key)
                differs = differs || edited(kFirstMicroTuningTable + tuning, key, 0);
            known.differs.global[SyncConsent::FirstMicroTuning + tuning] = differs;
        }
        known.differs.voice = received.voice || edited(kVoiceCommonParam8, kVoicePan, 0);
        // In voice mode the multi's values are the voice mode's own: the editor cannot compare
        // the document's multi with the initial data there, and counts its pieces as the
        // initial data (a question too many loses nothing); what they hold is known once multi
        // mode shows it.
        if (api->isVoiceMode())
            multiOpened = received;
        else
            multiDiffers(received);
        known.own = known.differs;
        voicesOpened();
    }
    // Which pieces of the multi hold other data than the initial data, as multi mode shows it.
    void multiDiffers(const Pieces& received) {
        known.differs.common =
            received.common || edited(kMultiReverb, kReverbReturn, 0) || multiRenamed();
        for (short part = 0; part < 16; ++part) {
            bool differs = received.parts[static_cast<std::size_t>(part)] ||
                           edited(kMultiPartParam8, kPartPan, part);
            for (short param = 1; param <= 3; ++param)
                differs = differs || edited(kMultiPartVoice, param, part);
            for (short param : pastedParams)
                differs = differs || edited(kMultiPartParam8, param, part);
            known.differs.parts[static_cast<std::size_t>(part)] = differs;
        }
    }
    // A document's user voices are the musician's where they are not the initial data.
    void voicesOpened() {
        for (int slot = 0; slot < kSlots; ++slot) {
            const bool differs = userVoice(slot) != initialVoices[static_cast<std::size_t>(slot)];
            known.own.voices[static_cast<std::size_t>(slot)] = differs;
            known.differs.voices[static_cast<std::size_t>(slot)] = differs;
        }
    }

    bool multiRenamed() {
        QString name;
        api->MAPI_getStringParam(kMultiCommonName, kName, 0, name);
        return name != initialMultiName;
    }
    // Another editor instance in place of this one, as a host makes one to restore a project
    // into: connected to the instrument as the first was, in multi mode, answering but not in
    // step.
    void newEditor() { useEditor(makeDeviceMemApi(), nullptr); }
    // The host's editor again, with its windows, holding a new document.
    void backToTheHostsEditor() {
        J5VIMemAPI_vst_rack_qx* hosts = hostApi();
        hosts->AddRef();
        useEditor(hosts, ui);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    }
    void useEditor(J5VIMemAPI_vst_rack_qx* next, IClientServices* services) {
        ASSERT_NE(next, nullptr);
        // A transfer of the editor let go ends first, as it would with the instrument still there.
        ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
        for (auto* pair : {&channelPair, &editorPair})
            (*pair)->attach(nullptr);
        for (int index : {0, 1})
            api->MAPI_associate(nullptr, nullptr, index, nullptr);
        api->Release();
        api = next;
        for (auto* pair : {&channelPair, &editorPair})
            (*pair)->attach(api);
        ASSERT_EQ(api->MAPI_associate(channelPair.get(), prefs(), 0, services), S_OK);
        ASSERT_EQ(api->MAPI_associate(editorPair.get(), prefs(), 1, services), S_OK);
        SyncRounds::bothInMultiMode(*api, instrument);
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    }

    CAutoSyncManager& autoSync() { return *api->MAPI_getAutoSyncManager(); }
    CDataSyncManager& dataSync() { return *api->MAPI_getDataSyncManager(); }

    // The step's value of a parameter: away from the initial data, as a wheel step leaves it.
    void edit(short element, short param, short channel, int step) {
        const int initial = initialValues.at({element, param, channel});
        setEditorValue(element, param,
                       initial + 1 + step % 5 > 120 ? initial - 1 - step % 5
                                                    : initial + 1 + step % 5,
                       channel);
    }

    // One run of a manager; how it ended.
    int run(CSyncManager& manager) {
        SyncRecord record(manager);
        if (!manager.start())
            return -1;
        return record.waitForEnd(kDeadlineMs).endPercent;
    }
    void autoSwitches(Direction direction) {
        autoSync().syncSwitch(CSyncManager::kSwitchGlobal) = {direction, true};
        autoSync().syncSwitch(CSyncManager::kSwitchCurrent) = {direction, true};
        autoSync().syncSwitch(CSyncManager::kSwitchAllUserVoices) = {direction, false};
    }
    void dataSwitches(Direction direction) {
        for (int s = 0; s < CSyncManager::kSwitchCount; ++s)
            dataSync().syncSwitch(static_cast<CSyncManager::SwitchIndex>(s)) = {};
        dataSync().syncSwitch(CSyncManager::kSwitchNormalUser1) = {direction, true};
    }

    // The question's "would lose" part, checked against what the test knows: the pieces named
    // are exactly those the musician holds nothing of.
    void judgeQuestion(const SyncConsent::Report& report, bool singleBanks, bool current,
                       bool user1) {
        judgeQuestionText(
            SendQuestion::questionText({QStringLiteral("Consent"), report, singleBanks}),
            report.voiceMode, current, user1);
    }
    // The question's words as shown, the same way.
    void judgeQuestionText(const QString& text, bool voiceMode, bool current, bool user1) {
        const int at = text.indexOf(QStringLiteral("would lose its own: "));
        if (at < 0) {
            fail("the question says nothing of what would be lost:\n" + text.toStdString());
            return;
        }
        const QString lost = text.mid(at).section(QLatin1Char('\n'), 0, 0);
        if (current)
            judgeGlobalNamed(lost, text);
        if (current && voiceMode) {
            expectNamed(lost.contains(QStringLiteral("the current voice")), !known.own.voice,
                        "the current voice", text);
        } else if (current) {
            const QString multiEntry =
                entryEndingWith(lost, QStringLiteral(" of the current multi"));
            expectNamed(multiEntry.contains(QStringLiteral("the common settings")),
                        !known.own.common, "the common settings", text);
            const std::set<int> parts = partsIn(multiEntry);
            for (int part = 0; part < 16; ++part)
                expectNamed(parts.count(part + 1) > 0, !known.own.parts[part],
                            "part " + std::to_string(part + 1), text);
        }
        if (user1) {
            int notOwn = 0;
            for (bool own : known.own.voices)
                notOwn += own ? 0 : 1;
            const QString bank = QStringLiteral("the voices of Normal User 1");
            const bool all = lost.contains(QStringLiteral(": ") + bank) ||
                             lost.contains(QStringLiteral("; ") + bank);
            const QRegularExpression some(QStringLiteral("(\\d+) of ") + bank);
            const auto match = some.match(lost);
            const int named = all ? kSlots : match.hasMatch() ? match.captured(1).toInt() : 0;
            if (named != notOwn)
                fail("the question names " + std::to_string(named) +
                     " voices of Normal User 1 as lost, the musician holds nothing of " +
                     std::to_string(notOwn) + ":\n" + text.toStdString());
        }
    }
    // The global settings' pieces the "would lose" part names: all of them as the global
    // settings, or each by its name.
    void judgeGlobalNamed(const QString& lost, const QString& text) {
        const bool allGlobal = lost.contains(QStringLiteral("the global settings"));
        expectNamed(allGlobal || lost.contains(QStringLiteral("the system settings")),
                    !known.own.global[SyncConsent::SystemSettings], "the system settings", text);
        expectNamed(allGlobal || lost.contains(QStringLiteral("the controller assignments")),
                    !known.own.global[SyncConsent::ControllerAssignments],
                    "the controller assignments", text);
        const std::set<int> tunings = numbersAfter(
            entryEndingWith(lost, QStringLiteral("micro tuning")), QStringLiteral("micro tuning"));
        for (int tuning = 0; tuning < SyncConsent::kMicroTunings; ++tuning)
            expectNamed(allGlobal || tunings.count(tuning + 1) > 0,
                        !known.own.global[SyncConsent::FirstMicroTuning + tuning],
                        "micro tuning " + std::to_string(tuning + 1), text);
    }
    static QString entryEndingWith(const QString& lost, const QString& end) {
        for (const QString& entry : lost.split(QStringLiteral("; ")))
            if (entry.contains(end))
                return entry;
        return {};
    }
    // The 1-based parts an entry names: "parts 1, 3 and 6-16".
    static std::set<int> partsIn(const QString& entry) {
        return numbersAfter(entry, QStringLiteral("part"));
    }
    // The 1-based numbers an entry names after a word: "micro tunings 1, 3 and 6-8".
    static std::set<int> numbersAfter(const QString& entry, const QString& word) {
        std::set<int> parts;
        const int at = entry.indexOf(word);
        if (at < 0)
            return parts;
        const QRegularExpression run(QStringLiteral("(\\d+)(?:\u2013(\\d+))?"));
        for (auto it = run.globalMatch(entry.mid(at)); it.hasNext();) {
            const auto m = it.next();
            const int first = m.captured(1).toInt();
            const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
            for (int part = first; part <= last; ++part)
                parts.insert(part);
        }
        return parts;
    }
    void expectNamed(bool named, bool expected, const std::string& piece, const QString& text) {
        if (named != expected)
            fail("the question " + std::string(named ? "names " : "does not name ") + piece +
                 " as lost, but the musician holds " + (expected ? "nothing" : "their own") +
                 " of it:\n" + text.toStdString());
    }
    void fail(const std::string& why) {
        if (!fails)
            fails = why;
    }
    // A window's question answered with its own button; what was not cancelled runs to its end.
    template <typename Ended>
    void answerWindowsQuestion(const QWidget* window, Answer answer, const Ended& ended) {
        if (!sync_test::answerQuestion(window, QString::fromLatin1(nameOf(answer))))
            fail("the question has no button " + std::string(nameOf(answer)));
        if (answer != Answer::Cancel)
            runEventsUntil(ended, kDeadlineMs);
    }

    // What the instrument heard of the editor's data in a step, judged against what it held:
    // each piece whose content changed must be the musician's, or named by a question answered
    // Send (allowed); no empty voice is ever sent.
    void judgeHeard(const std::vector<Bytes>& heard, bool allowed) {
        const MultiImage sent = MultiImage::from(heard);
        const std::vector<Bytes> voice = InstrumentImage::voiceRun(heard);
        if (!voice.empty() && voice != heldVoice) {
            if (!allowed && !known.own.voice)
                fail("the voice of voice mode replaced by the editor's initial data");
            heldVoice = voice;
            instrument.setRun(InstrumentImage::kVoiceHeader, voice);
        }
        if (!sent.multi.empty() && sent.multi != held.multi) {
            if (!allowed && !known.own.common && !putNow.common)
                fail("the multi's common settings replaced by the editor's initial data");
            held.multi = sent.multi;
            instrument.setRun(MultiImage::kMultiHeader, sent.multi);
        }
        for (int part = 0; part < MultiImage::kParts; ++part) {
            if (sent.parts[part].empty() || sent.parts[part] == held.parts[part])
                continue;
            if (!allowed && !known.own.parts[part] && !putNow.parts[part])
                fail("part " + std::to_string(part + 1) + " replaced by the editor's initial data");
            held.parts[part] = sent.parts[part];
            instrument.setRun(MultiImage::partHeader(part), sent.parts[part]);
        }
        for (const Bytes& m : heard) {
            if (!InstrumentImage::isBulkDump(m))
                continue;
            if (m[7] == 0x0C && m[8] == 0x31) {
                if (m.size() == 16)
                    fail("an empty mixing voice sent for part " + std::to_string(m[9] + 1));
                else if (m != mixingVoices[m[9] & 0x0F])
                    fail("mixing voice " + std::to_string(m[9] + 1) + " replaced");
            }
            if (m[7] == 0x0C && m[8] == kUser1) {
                if (m.size() == 16)
                    fail("an empty user voice sent for USER1 " + std::to_string(m[9] + 1));
                Bytes& was = heldSlots[m[9] & 0x7F];
                const Bytes data(m.begin() + 10, m.end() - 2);
                if (m.size() != 16 && !allowed && !known.own.voices[m[9] & 0x7F] && data != was)
                    fail("USER1 " + std::to_string(m[9] + 1) +
                         " replaced by the editor's initial data");
                was = data;
            }
            if (m[7] == 0x00 && ((m[8] & 0xF0) == 0x30 || (m[8] & 0xF0) == 0x50) &&
                (m[8] & 0x0F) < SyncConsent::kMicroTunings) {
                const Bytes data(m.begin() + 10, m.end() - 2);
                const int tuning = m[8] & 0x0F;
                Bytes& was = heldGlobal[InstrumentImage::addressOf(m)];
                if (data != was && !allowed &&
                    !known.own.global[SyncConsent::FirstMicroTuning + tuning])
                    fail("micro tuning " + std::to_string(tuning + 1) +
                         " replaced by the editor's initial data");
                was = data;
            }
            // Voice mode's system blocks, of the system settings.
            if (const std::uint32_t address = InstrumentImage::addressOf(m);
                address == kMasterEqAddress || address == kMasterEffectAddress ||
                address == kAudioInputAddress) {
                const Bytes data = blockData(m);
                Bytes& was = heldGlobal[address];
                if (data != was && !allowed && !known.own.global[SyncConsent::SystemSettings])
                    fail("the system block at " + blockText(address) +
                         " replaced by the editor's initial data");
                was = data;
            }
        }
        // The system settings and controller assignments, sent as single parameters.
        for (const Bytes& m : heard) {
            if (m.size() < 10 || m[0] != 0xF0 || m[1] != 0x43 || (m[2] & 0xF0) != 0x10)
                continue;
            const std::uint32_t address = SimulatedInstrument::key(m[5], m[6], m[7]);
            const auto held = heldValues.find(address);
            if (held == heldValues.end() || held->second == m[8])
                continue;
            // The very value the musician edited.
            if (editedAt == address) {
                held->second = m[8];
                continue;
            }
            const bool controller =
                std::find(std::begin(kControllerAddresses), std::end(kControllerAddresses),
                          address) != std::end(kControllerAddresses);
            const int piece =
                controller ? SyncConsent::ControllerAssignments : SyncConsent::SystemSettings;
            if (!allowed && !known.own.global[piece])
                fail(std::string(controller ? "a controller assignment" : "a system setting") +
                     " replaced by the editor's initial data");
            held->second = m[8];
        }
    }
    Bytes instrumentSlot(unsigned char number) {
        const auto blocks = instrument.storedBlocks();
        const auto found = blocks.find(SimulatedInstrument::key(0x0C, kUser1, number));
        return found == blocks.end() ? Bytes{} : found->second;
    }

    // A start with the switches set: the consent, the question and its answer, the run.
    void start(CSyncManager& manager, const Step& step, bool user1) {
        const SyncConsent::Report report = api->consentReport(manager);
        bool expectAsk = false;
        if (user1) {
            for (bool own : known.own.voices)
                expectAsk = expectAsk || !own;
        } else if (api->isVoiceMode()) {
            expectAsk = !known.own.global.all() || !known.own.voice;
        } else {
            expectAsk = !known.own.global.all() || !known.own.common;
            for (bool own : known.own.parts)
                expectAsk = expectAsk || !own;
        }
        if (report.toConfirm.any() != expectAsk) {
            fail(std::string(expectAsk ? "no question, though the musician holds nothing of a "
                                         "piece it sends"
                                       : "a question, though every piece it sends is the "
                                         "musician's"));
            if (!expectAsk) {
                judgeHeard(instrument.messages(), false);
                return;
            }
        }
        bool allowed = false;
        Direction direction = Direction::SyncDirection_ToDevice;
        if (report.toConfirm.any()) {
            judgeQuestion(report, user1, !user1, user1);
            if (step.answer == Answer::Cancel) {
                judgeHeard(instrument.messages(), false);
                return;
            }
            allowed = step.answer == Answer::Send;
            if (step.answer == Answer::ReceiveInstead)
                direction = Direction::SyncDirection_FromDevice;
        }
        user1 ? dataSwitches(direction) : autoSwitches(direction);
        instrument.forget();
        const int end = run(manager);
        judgeHeard(instrument.messages(), allowed);
        if (end != 100)
            return;
        // Editor and instrument hold the same of what the run moved.
        if (user1) {
            known.own.voices.fill(true);
            if (direction == Direction::SyncDirection_FromDevice)
                known.differs.voices.fill(true);
            return;
        }
        currentInStep(direction == Direction::SyncDirection_FromDevice);
    }
    // A start as the musician makes it in the Auto Sync window: its Start, or the online button
    // (which opens the window, and with Auto Start on starts it for an edited document); the
    // window's panel sends the global settings and the current voice or multi, as the
    // preferences it shows say. The question, when the window shows one, is answered with its
    // button.
    void startInWindow(const Step& step) {
        // An editor the host made apart (a restore into a new instance) has no windows here.
        if (api != hostApi())
            return;
        const bool onlineButton = step.act == Act::OnlineButton;
        const bool autoStart = onlineButton && step.a % 2 != 0;
        choosePanelsRows(autoStart);
        const WindowStart expected = expectedWindowStart();
        bool starts = true;
        if (onlineButton) {
            // What the button runs while the instrument answers.
            api->MAPI_preventOpenSyncDialog(false);
            api->MAPI_openSyncDialog(autoStart, false, false);
            starts = autoStart && !unedited();
        } else {
            open(sync_test::kSyncAddOnId, 7);
        }
        sync_test::SyncWindow* dialog = autoSyncWindow();
        if (!dialog) {
            fail("the Auto Sync window did not open");
            return;
        }
        if (!onlineButton) {
            QAction* start = nullptr;
            for (QAction* action : dialog->actions())
                if (action->shortcut() == QKeySequence(Qt::Key_Return))
                    start = action;
            if (!start) {
                fail("the Auto Sync window has no Start on Return");
                return;
            }
            start->trigger();
        }
        judgeWindowsStart(step, dialog, starts, expected);
    }

    // The preferences the Auto Sync window's panel shows: the global settings and the current
    // voice or multi to the instrument, the user voices not, Auto Start as given.
    void choosePanelsRows(bool autoStart) {
        for (auto [id, value] : {std::pair{kPrefMasterOn, 1},
                                 {kPrefMasterDirection, 0},
                                 {kPrefCurrentOn, 1},
                                 {kPrefCurrentDirection, 0},
                                 {kPrefVoiceOn, 0},
                                 {kPrefVoiceDirection, 1},
                                 {kPrefSyncWhenConnected, autoStart ? 1 : 0}})
            prefs()->setProperty(id, value);
    }
    bool unedited() {
        return qself().isNewDocument() &&
               api->MAPI_getIndParam(kEditFlag, kEditFlagAll, 0, false, nullptr) == 0;
    }
    sync_test::SyncWindow* autoSyncWindow() {
        QWidget* shown = nullptr;
        ui->CS_isEditorOpened(sync_test::kSyncAddOnId, 7, &shown);
        return dynamic_cast<sync_test::SyncWindow*>(shown);
    }
    // What a start of the window's panel will find, taken before anything moves.
    struct WindowStart {
        SyncConsent::Report report;
        bool voiceMode = false;
        bool asks = false;
    };
    WindowStart expectedWindowStart() {
        autoSwitches(Direction::SyncDirection_ToDevice);
        WindowStart expected;
        expected.report = api->consentReport(autoSync());
        expected.voiceMode = api->isVoiceMode();
        expected.asks =
            !known.own.global.all() || (expected.voiceMode ? !known.own.voice : !known.own.common);
        for (bool own : known.own.parts)
            expected.asks = expected.asks || (!expected.voiceMode && !own);
        return expected;
    }
    // The window open, its start made (or not: starts): the question, when it shows one,
    // answered with its button, and what reached the instrument judged.
    void judgeWindowsStart(const Step& step, sync_test::SyncWindow* dialog, bool starts,
                           const WindowStart& expected) {
        using sync_test::SyncWindow;
        QPointer<SyncWindow> alive(dialog);
        // A start ends at its question or at the run's end.
        const auto ended = [&] {
            return alive.isNull() || (dialog->state != SyncDialog_vst_rack_qx::Ready &&
                                      dialog->state != SyncDialog_vst_rack_qx::Running);
        };
        if (starts)
            runEventsUntil([&] { return ended() || sync_test::shownQuestion(dialog) != nullptr; },
                           kDeadlineMs);
        QMessageBox* question = alive ? sync_test::shownQuestion(dialog) : nullptr;
        bool allowed = false;
        Direction direction = Direction::SyncDirection_ToDevice;
        if (starts && (question != nullptr) != expected.asks)
            fail(expected.asks
                     ? "no question, though the musician holds nothing of a piece it sends"
                     : "a question, though every piece it sends is the musician's");
        if (!starts && question)
            fail("a question, though the window was only opened");
        if (question) {
            if (expected.report.toConfirm.none())
                fail("the window asks where the consent has nothing to confirm");
            judgeQuestionText(question->text(), expected.voiceMode, true, false);
            allowed = step.answer == Answer::Send;
            if (step.answer == Answer::ReceiveInstead)
                direction = Direction::SyncDirection_FromDevice;
            answerWindowsQuestion(dialog, step.answer, ended);
        }
        const bool completed = alive && dialog->state == SyncDialog_vst_rack_qx::Completed;
        judgeHeard(instrument.messages(), allowed);
        if (completed)
            currentInStep(direction == Direction::SyncDirection_FromDevice);
        if (alive)
            closeAndDelete(dialog);
    }

    // The instrument falls silent long enough for the editor to let it go (its heart-beat
    // watchdog fired twice), the musician sets the Setup window's panel (the global settings
    // and the current voice or multi to the instrument, Auto Start as drawn) and clicks OK, and
    // the instrument's next heartbeat brings it back: the console opens the Auto Sync window,
    // which starts by itself with Auto Start on for an edited document.
    void setupOkThenTheInstrumentsAnswer(const Step& step) {
        if (api != hostApi())
            return;
        const bool autoStart = step.a % 2 != 0;
        // Silent: what it was sending has reached the editor, and it answers nothing more.
        instrument.silent = true;
        runEventsUntil([&] { return instrument.isIdle(); }, kDeadlineMs);
        // A message lost on the way (a port reopened under it) is waited for no longer.
        runEventsUntil(
            [&] {
                return static_cast<std::size_t>(editorPair->arrived()) + unheard.byEditor >=
                       instrument.sentCount();
            },
            kLostMessageMs);
        QCoreApplication::processEvents();
        // Two periods missed let it go; a message the editor's reception takes only now (the
        // machine loaded) proves the instrument there once more and holds it another period.
        runEventsUntil(
            [&] {
                for (int missed = 0; missed < 2; ++missed)
                    QMetaObject::invokeMethod(api->qself(), "heartBeatTimeOut",
                                              Qt::DirectConnection);
                return editorValue(kEditorState, kOnline) == kOnlineNone;
            },
            kDeadlineMs);
        if (editorValue(kEditorState, kOnline) != kOnlineNone) {
            fail("the editor kept the instrument after two heart beats missed");
            return;
        }
        auto* setup = dynamic_cast<sync_test::SetupWindow*>(open(sync_test::kSyncAddOnId, 3));
        if (!setup || !setup->upperPanel) {
            fail("the Setup window did not open");
            return;
        }
        SetupUpper& panel = *setup->upperPanel;
        const auto turn = [](COnOffButton* button, bool on) {
            if (button->isChecked() != on)
                button->click();
        };
        turn(panel.btnMaster, true);
        turn(panel.btnCurrent, true);
        turn(panel.btnVoice, false);
        for (CRadioButton* toInstrument : {panel.btnMasterQX, panel.btnCurrentQX})
            if (!toInstrument->isChecked())
                toInstrument->click();
        turn(panel.btnAutoStart, autoStart);
        const bool voiceMode = api->isVoiceMode();
        // What a start will find: the panel's choices as OK stores them.
        choosePanelsRows(autoStart);
        const WindowStart expected = expectedWindowStart();
        QPointer<QWidget> setupAlive(setup);
        setup->btnOK->click();
        runEventsUntil([&] { return setupAlive.isNull() || !setupAlive->isVisible(); },
                       kDeadlineMs);
        if (api->isVoiceMode() != voiceMode)
            fail("Setup's OK changed the editor's mode");
        // The console may open the window again, as it may whenever none was closed lately.
        api->MAPI_preventOpenSyncDialog(false);
        const bool starts = autoStart && !unedited();
        instrument.silent = false;
        instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
        runEventsUntil([&] { return autoSyncWindow() != nullptr; }, kDeadlineMs);
        sync_test::SyncWindow* dialog = autoSyncWindow();
        if (!dialog) {
            // Whatever started without the window has ended, and is judged first.
            runEventsUntil([&] { return api->isSyncReady(); }, kDeadlineMs);
            judgeHeard(instrument.messages(), false);
            fail("the Auto Sync window did not open at the instrument's answer after Setup's OK");
            api->MAPI_preventOpenSyncDialog(true);
            return;
        }
        judgeWindowsStart(step, dialog, starts, expected);
        api->MAPI_preventOpenSyncDialog(true);
    }

    // The instrument unplugged and plugged in again, the musician's Auto Start stored as Setup
    // stores its panel (the rescan reads the preferences from the user's settings again): what
    // the editor does on its own then, the Auto Sync window it opens and, with Auto Start on,
    // the start it makes, is judged as a start in that window.
    void replug(const Step& step) {
        if (api != hostApi())
            return;
        const bool autoStart = step.a % 2 != 0;
        choosePanelsRows(autoStart);
        UserPreferences::write(prefs());
        const WindowStart expected = expectedWindowStart();
        // What the instrument was sending has reached the editor before the cable goes.
        instrument.silent = true;
        runEventsUntil([&] { return instrument.isIdle(); }, kDeadlineMs);
        QCoreApplication::processEvents();
        std::array<std::array<QUuid, 2>, 2> heldPorts{};
        for (int index : {0, 1})
            for (int direction : {0, 1})
                heldPorts[static_cast<std::size_t>(index)][static_cast<std::size_t>(direction)] =
                    (index == 0 ? channelPair : editorPair)->portIdentity(direction);
        link.unplug();
        portsChanged(heldPorts);
        if (api->MAPI_isEditorPortConnection()) {
            fail("the editor's port stayed open with the instrument unplugged");
            return;
        }
        instrument.silent = false;
        api->MAPI_preventOpenSyncDialog(false);
        link.plugIn();
        portsChanged(heldPorts);
        // The rescan runs as the change is passed on: the window is open now, or opens once a
        // transfer under way gives the token back; whatever started without it has ended then.
        runEventsUntil([&] { return autoSyncWindow() != nullptr || api->isSyncReady(); },
                       kDeadlineMs);
        sync_test::SyncWindow* dialog = autoSyncWindow();
        if (!dialog) {
            judgeHeard(instrument.messages(), false);
            fail("the Auto Sync window did not open when the instrument came back");
            api->MAPI_preventOpenSyncDialog(true);
            return;
        }
        judgeWindowsStart(step, dialog, autoStart, expected);
        api->MAPI_preventOpenSyncDialog(true);
    }
    // As the host's notification sink passes on that the system's ports changed: each port
    // object reads the ports again and selects the ports it held (a port gone is opened again
    // once it is back), then the memory API hears of it.
    void portsChanged(const std::array<std::array<QUuid, 2>, 2>& heldPorts) {
        for (int index : {0, 1}) {
            auto* pair = static_cast<console_test::HostPortPair*>(
                (index == 0 ? channelPair : editorPair).get());
            pair->updatePortInformation();
            pair->selectPorts(heldPorts[static_cast<std::size_t>(index)].data(), 0);
        }
        tagMPMSG message{};
        std::memcpy(message.id, &HostIds::PortsChangedMessage, sizeof message.id);
        api->MAPI_MPNotify(message);
    }

    // File > Import..., a file chosen with the window's file button in Qt's file dialog (the
    // rack voice file, or a file Save As wrote in the sequence), and one of its normal voices put
    // into a USER1 slot with the Import button or by a drag onto the slot. The slot holds the
    // musician's voice now; in step with the instrument the import ends with it on the
    // instrument, out of step nothing goes.
    void importThroughItsWindow(const Step& step) {
        if (api != hostApi())
            return;
        QString path;
        if (step.a % 2 != 0 && !savedFiles.empty()) {
            path = savedFiles[static_cast<std::size_t>(step.a / 2) % savedFiles.size()];
        } else {
            path = files.filePath(QStringLiteral("rack.d6e"));
            const std::vector<char> rack = console_test::rackVoiceFile();
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return;
            file.write(rack.data(), static_cast<qint64>(rack.size()));
        }
        QAction* entry = menuAction(QStringLiteral("&File"), QStringLiteral("&Import..."));
        if (!entry) {
            fail("no File > Import...");
            return;
        }
        entry->trigger();
        QWidget* shown = nullptr;
        ui->CS_isEditorOpened(addOnRecordId(ImportStoreAddOn::guid), ImportStoreAddOn::Import,
                              &shown);
        auto* window = dynamic_cast<ImportIEditorExtensions*>(shown);
        if (!window) {
            fail("the Import window did not open");
            return;
        }
        // A document whose voices the editor's reader refuses (one holding the simulated
        // instrument's mixing voices, which are no voice content) is refused with its message,
        // and nothing is imported.
        std::map<unsigned int, std::string> listed;
        const bool readable = api->MAPI_getVoiceListFromFile(path, listed) >= 0;
        {
            ModalDialogDriver driver;
            driver.then(ModalDialogDriver::choose(path));
            if (!readable)
                driver.then(ModalDialogDriver::press(QMessageBox::Ok));
            window->btnFileOpen->click();
            if (!driver.allStepsTaken() || !driver.unexpected.isEmpty()) {
                fail("the Import window's file button showed other windows than its file "
                     "dialog: " +
                     driver.unexpected.join(QStringLiteral(", ")).toStdString());
                closeAndDelete(window);
                return;
            }
        }
        if (!readable) {
            if (!window->filePath().isEmpty())
                fail("the Import window took a file the editor's reader refuses");
            closeAndDelete(window);
            return;
        }
        window->bankClick();
        ImportList* voices = window->importList();
        ImportUserBankList* banks = window->userBankList();
        const int slot = step.b % kSlots;
        int target = -1;
        for (int i = 0; i < banks->libraryList()->itemCount() && target < 0; ++i) {
            VoiceBank::Bank bank = VoiceBank::kPR1;
            int number = -1;
            if (banks->getVoiceBankNumber(i, &bank, &number) && bank == VoiceBank::kUS1 &&
                number == slot)
                target = i;
        }
        // A normal voice of the file, from the drawn one on.
        const int count = static_cast<int>(voices->getCurrentVoiceProgramList().size());
        int source = -1;
        for (int n = 0; n < count && source < 0 && target >= 0; ++n)
            if (window->canImport((step.a / 2 + n) % count, target))
                source = (step.a / 2 + n) % count;
        if (source < 0) {
            closeAndDelete(window);
            return;
        }
        const bool inStep = editorValue(kEditorState, kOnline) == kOnlineInStep;
        if (step.b % 2 == 0) {
            voices->currentList()->allOpen();
            banks->libraryList()->allOpen();
            voices->currentList()->selectItems({source});
            banks->libraryList()->moveCursor(target);
            window->selectChanged();
            if (window->btnImport->isHidden()) {
                fail("the Import window offers no Import for a normal voice onto USER1");
                closeAndDelete(window);
                return;
            }
            window->btnImport->click();
        } else {
            QMimeData data;
            data.setData(ImportDragPayload::ImportMimeSignature,
                         ImportDragPayload::make(static_cast<std::uint64_t>(window->winId()), false,
                                                 {source}));
            CLibraryList* list = banks->libraryList();
            Qt::DropAction action = Qt::IgnoreAction;
            if (!list->itemDragFunc(list, target, &data, &action) ||
                !list->itemDropFunc(list, target, &data, &action)) {
                fail("the USER1 slot refused a normal voice dragged from the Import window");
                closeAndDelete(window);
                return;
            }
        }
        QByteArray fileVoice;
        unsigned int content = 0;
        if (!voices->getVoiceContentNumber(source, &content) ||
            !voices->getVoiceData(&fileVoice, content))
            fail("the Import window cannot read back the voice it imported");
        closeAndDelete(window);
        const auto at = static_cast<std::size_t>(slot);
        const QByteArray voice = userVoice(slot);
        if (voice != fileVoice)
            fail("USER1 " + std::to_string(slot + 1) + " does not hold the imported voice");
        // One of the editor's placeholders stays its initial data and asks before it goes.
        const bool placeholder = placeholders.contains(fileVoice);
        known.own.voices[at] = !placeholder;
        known.differs.voices[at] = known.differs.voices[at] || voice != initialVoices[at];
        // In step, the instrument got the slot, and no other slot of a user bank.
        bool slotSent = false;
        for (const Bytes& m : instrument.messages())
            if (InstrumentImage::isBulkDump(m) && m[7] == 0x0C &&
                SimulatedInstrument::isVoiceSlot(m[7], m[8]) && m[8] != 0x31) {
                if (m[8] != kUser1 || m[9] != slot)
                    fail("the import sent " + std::to_string(m[8]) + "/" + std::to_string(m[9]) +
                         ", not the slot it imported into");
                slotSent = true;
            }
        if (slotSent != (inStep && !placeholder))
            fail(inStep && !placeholder ? "the imported voice did not reach the instrument in step"
                                        : "the imported voice went to the instrument unasked");
    }

    // File > Save As..., a file of its own chosen in Qt's file dialog as the musician chooses
    // one; the file the command wrote is a document to open later, as a Save's is.
    void saveAsThroughItsDialog() {
        if (api != hostApi())
            return;
        QAction* entry = menuAction(QStringLiteral("&File"), QStringLiteral("Save &As..."));
        if (!entry) {
            fail("no File > Save As...");
            return;
        }
        const QString path = files.filePath(QStringLiteral("Saved %1.H5E").arg(filesSaved++));
        ModalDialogDriver driver;
        driver.then(ModalDialogDriver::choose(path));
        // The command's last step writes the preferences into the user's settings.
        QSettings settings(QSettings::UserScope,
                           QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                           QLatin1String(J5VMemAPIConstants::kSettingsApplication));
        const QString workingKey = QStringLiteral("/preferences/enum537");
        const QString unwritten = QStringLiteral("(not written)");
        settings.setValue(workingKey, unwritten);
        entry->trigger();
        runEventsUntil(
            [&] {
                settings.sync();
                return settings.value(workingKey) != unwritten;
            },
            kDeadlineMs);
        if (!driver.allStepsTaken() || !driver.unexpected.isEmpty()) {
            fail("Save As showed other windows than its file dialog: " +
                 driver.unexpected.join(QStringLiteral(", ")).toStdString());
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail("Save As wrote no file");
            return;
        }
        documents.push_back({file.readAll(), {known.received, api->consentImages()}});
        savedFiles.push_back(path);
    }

    // Bulk > Data Sync..., Transmit with Normal User 1 chosen, and its Start.
    void transmitInDataSyncWindow(const Step& step) {
        using BulkWindow = SyncInitIEditorExtensions<BulkDialog>;
        if (api != hostApi())
            return;
        // The instrument's mode, as its answer to the editor's request told it.
        setEditorValue(kEditorState, kModeOnHardwareSide,
                       api->isVoiceMode() ? Mode::Voice : Mode::Multi);
        dataSwitches(Direction::SyncDirection_ToDevice);
        const SyncConsent::Report report = api->consentReport(dataSync());
        bool expectAsk = false;
        for (bool own : known.own.voices)
            expectAsk = expectAsk || !own;
        QAction* entry = menuAction(QStringLiteral("&Bulk"), QStringLiteral("&Data Sync..."));
        if (!entry) {
            fail("no Bulk > Data Sync...");
            return;
        }
        entry->trigger();
        QWidget* shown = nullptr;
        ui->CS_isEditorOpened(sync_test::kSyncAddOnId, 6, &shown);
        auto* dialog = dynamic_cast<BulkWindow*>(shown);
        if (!dialog) {
            fail("the Data Sync window did not open");
            return;
        }
        QPointer<BulkWindow> alive(dialog);
        dialog->allOnOff(false);
        dialog->btnTransmit->click();
        dialog->btnsNormalUserBank->setOn(true, 0);
        QAction* start = nullptr;
        for (QAction* action : dialog->actions())
            if (action->shortcut() == QKeySequence(Qt::Key_Return))
                start = action;
        if (!start || !dialog->btnStart->isVisible()) {
            fail("the Data Sync window offers no Start");
            return;
        }
        start->trigger();
        const auto ended = [&] {
            return alive.isNull() || (dialog->state != BulkDialog::Ready &&
                                      dialog->state != BulkDialog::Transmitting);
        };
        runEventsUntil([&] { return ended() || sync_test::shownQuestion(dialog) != nullptr; },
                       kDeadlineMs);
        QMessageBox* question = alive ? sync_test::shownQuestion(dialog) : nullptr;
        if ((question != nullptr) != expectAsk)
            fail(expectAsk ? "no question, though the musician holds nothing of a piece it sends"
                           : "a question, though every piece it sends is the musician's");
        bool allowed = false;
        bool received = false;
        if (question) {
            if (report.toConfirm.none())
                fail("the window asks where the consent has nothing to confirm");
            judgeQuestionText(question->text(), api->isVoiceMode(), false, true);
            allowed = step.answer == Answer::Send;
            received = step.answer == Answer::ReceiveInstead;
            answerWindowsQuestion(dialog, step.answer, ended);
        }
        const bool completed = alive && dialog->state == BulkDialog::Completed;
        judgeHeard(instrument.messages(), allowed);
        if (completed) {
            known.own.voices.fill(true);
            if (received)
                known.differs.voices.fill(true);
        }
        if (alive)
            closeAndDelete(dialog);
    }

    // A whole run of the global settings and the current voice or multi: editor and instrument
    // hold the same; received, the editor holds the instrument's own.
    void currentInStep(bool received) {
        const bool voiceMode = api->isVoiceMode();
        known.own.global = true;
        if (voiceMode)
            known.own.voice = true;
        else {
            known.own.common = true;
            known.own.parts.fill(true);
        }
        if (!received)
            return;
        arrived = true;
        const Pieces unlike = receivedUnlikeInitial();
        for (Pieces* pieces : {&known.differs, &known.received}) {
            pieces->global = unlike.global;
            if (voiceMode) {
                pieces->voice = unlike.voice;
            } else {
                pieces->common = unlike.common;
                pieces->parts = unlike.parts;
            }
        }
    }

    // Of what a receive brought, the pieces unlike the editor's initial data: what the
    // instrument held of them, which is its own content unless an earlier Send gave it the
    // initial data (a document that keeps such a piece holds the initial data there). The
    // controller assignments as the model took them (the test knows each of their values);
    // the system settings always (the instrument's own switches, which no send replaces).
    Pieces receivedUnlikeInitial() {
        Pieces unlike;
        unlike.global[SyncConsent::SystemSettings] = true;
        bool controllers = false;
        for (short c = 0; c < kControllerAssignments; ++c)
            controllers = controllers || edited(kSystemParam8, kFirstControllerAssignment + c, 0);
        unlike.global[SyncConsent::ControllerAssignments] = controllers;
        for (const auto& [address, data] : initialBlocks) {
            const auto middle = static_cast<unsigned char>((address >> 8) & 0xFF);
            if ((address >> 16) != 0x00 || ((middle & 0xF0) != 0x30 && (middle & 0xF0) != 0x50) ||
                (middle & 0x0F) >= SyncConsent::kMicroTunings)
                continue;
            const auto held = heldGlobal.find(address);
            if (held == heldGlobal.end() || held->second != data)
                unlike.global[SyncConsent::FirstMicroTuning + (middle & 0x0F)] = true;
        }
        unlike.voice = heldVoice != initialVoice;
        unlike.common = commonOf(held.multi) != commonOf(initialMulti.multi);
        for (int part = 0; part < MultiImage::kParts; ++part)
            unlike.parts[static_cast<std::size_t>(part)] =
                partOf(held, part) != partOf(initialMulti, part);
        return unlike;
    }
    // A part's own blocks in the multi's run: its settings (37 0p) and its arpeggio (38 0p).
    static bool isPartsBlock(const Bytes& m) {
        return (m[7] == 0x37 || m[7] == 0x38) && m[8] < MultiImage::kParts;
    }
    // The multi's common settings as its run carries them: every block but the parts' own, and
    // in the common block (36 00 00) not the bytes a dump fills from the system's controller
    // assignments (system parameters 33-41, a piece of the global settings), nor the checksum
    // over them.
    static std::vector<Bytes> commonOf(const std::vector<Bytes>& multiRun) {
        constexpr std::size_t kData = 10;
        constexpr std::size_t kFirstController = 67;
        constexpr std::size_t kLastController = 75;
        std::vector<Bytes> common;
        for (const Bytes& m : multiRun) {
            if (isPartsBlock(m))
                continue;
            common.push_back(m);
            if (InstrumentImage::addressOf(m) != 0x360000 ||
                m.size() <= kData + kLastController + 2)
                continue;
            Bytes& block = common.back();
            std::fill(block.begin() + kData + kFirstController,
                      block.begin() + kData + kLastController + 1, 0);
            block[block.size() - 2] = 0;
        }
        return common;
    }
    // What a multi holds of one part: its blocks in the multi's run and its voice's run, but for
    // the voice's reverb and chorus blocks (mid 01 and 02 of a normal or drum voice's common):
    // in multi mode every part's voice carries the multi's reverb and chorus there, which are
    // the common settings'.
    static std::vector<Bytes> partOf(const MultiImage& image, int part) {
        std::vector<Bytes> own;
        for (const Bytes& m : image.multi)
            if (isPartsBlock(m) && m[8] == part)
                own.push_back(m);
        for (const Bytes& m : image.parts[static_cast<std::size_t>(part)])
            if (!((m[7] == 0x40 || m[7] == 0x46) && (m[8] == 0x01 || m[8] == 0x02)))
                own.push_back(m);
        return own;
    }
    static Bytes blockData(const Bytes& block) {
        return Bytes(block.begin() + 10, block.end() - 2);
    }

    // What the musician can do in multi mode only (in voice mode such a step does nothing), and
    // in voice mode only.
    static bool multiOnly(Act act) {
        switch (act) {
        case Act::EditPart:
        case Act::EditCommon:
        case Act::StoreIntoUser1:
        case Act::ReceiveFailingPartWay:
        case Act::RenameUserVoice:
        case Act::RenameMulti:
        case Act::PartTreePaste:
        case Act::InitCurrentMixing:
        case Act::UndoEdit:
            return true;
        default:
            return false;
        }
    }

    // The host restores a state it saved, through the plug-in side as a DAW's plug-in presents
    // it (the document comes back with the preferences); true when it was taken.
    bool restoreHostState(const QByteArray& bytes) {
        api->MAPI_setVSTConnectInterface(&pluginSide);
        const bool restored = sync_test::restoredHostState(*api, bytes);
        api->MAPI_setVSTConnectInterface(nullptr);
        return restored;
    }

    // Waits until what either side sent has arrived and been taken in, so that nothing of the
    // step before is still on its way when a step begins (a loaded machine delivers late).
    void quietWire() {
        console_test::QuietWire wire(*api, instrument, {channelPair.get(), editorPair.get()},
                                     *editorPair);
        if (!wire.settleCountingUnheard(unheard, kDeadlineMs))
            fail("the wire did not go quiet between steps");
    }

    void perform(const Step& step) {
        quietWire();
        instrument.forget();
        editedAt.reset();
        putNow = {};
        arrived = false;
        bool judged = false;
        const bool voiceMode = api->isVoiceMode();
        if ((voiceMode && multiOnly(step.act)) || (!voiceMode && step.act == Act::EditVoice)) {
            judgeHeard(instrument.messages(), false);
            return;
        }
        switch (step.act) {
        case Act::EditPart:
            edit(kMultiPartParam8, kPartPan, static_cast<short>(step.a % 16), step.b);
            known.differs.parts[static_cast<std::size_t>(step.a % 16)] = true;
            break;
        case Act::EditCommon:
            edit(kMultiReverb, kReverbReturn, 0, step.b);
            known.differs.common = true;
            break;
        case Act::EditSystem:
            edit(kSystemParam8, step.a % 2 ? kLayer4Parts : kMasterVolume, 0, step.b);
            known.differs.global[SyncConsent::SystemSettings] = true;
            editedAt = step.a % 2 ? kLayerAddress : SyncRounds::kMasterVolume;
            break;
        case Act::FavouriteMark:
            api->MAPI_setVoiceFavoritesFlag(step.a % 2 ? VoiceBank::kPR1 : VoiceBank::kUS1,
                                            step.b % kSlots, true, false);
            break;
        case Act::StoreIntoUser1: {
            const int part = step.a % 16;
            const auto selection = [&] {
                std::array<int, 3> values{};
                for (short param = 1; param <= 3; ++param)
                    values[static_cast<std::size_t>(param - 1)] =
                        editorValue(kMultiPartVoice, param, static_cast<short>(part));
                return values;
            };
            const std::array<int, 3> before = selection();
            // Offline the slot holds what the musician put there. In step the instrument stores
            // its own voice of the part, which the editor's copy equals only where the part is
            // not the editor's stand-in.
            const bool inStep = editorValue(kEditorState, kOnline) == kOnlineInStep;
            const bool partOwn = api->isVoiceMode()
                                     ? known.own.voice
                                     : known.own.parts[static_cast<std::size_t>(part)];
            api->MAPI_storeMixVoice(part, VoiceBank::kUS1, step.b % kSlots);
            known.own.voices[static_cast<std::size_t>(step.b % kSlots)] = !inStep || partOwn;
            known.differs.voices[static_cast<std::size_t>(step.b % kSlots)] = true;
            // The part plays the slot now, where it played another voice before.
            if (selection() != before)
                known.differs.parts[static_cast<std::size_t>(part)] = true;
            break;
        }
        case Act::DropIntoUser1: {
            QByteArray voice;
            QString name;
            const int from = step.a % kSlots;
            if (api->MAPI_getBankVoiceParam(voice, VoiceBank::kUS1, from) != S_OK ||
                voice.isEmpty() ||
                api->MAPI_getVoiceName(VoiceBank::kUS1, static_cast<unsigned>(from), &name) != S_OK)
                break;
            const auto slot = static_cast<std::size_t>(step.b % kSlots);
            // As the library's drop of one of its own voices: the copy holds what the source
            // held, and goes to an instrument in step at once unless it is the editor's initial
            // data.
            const bool dropped =
                api->copyBankVoice(name.toLatin1().constData(), voice, VoiceBank::kUS1,
                                   step.b % kSlots,
                                   api->syncConsent().slotHolding(VoiceBank::kUS1, from)) == S_OK;
            api->MAPI_synchronousBulkSendStart();
            if (dropped) {
                known.own.voices[slot] = known.own.voices[static_cast<std::size_t>(from)];
                known.differs.voices[slot] =
                    known.differs.voices[slot] || voice != initialVoices[slot];
            }
            break;
        }
        case Act::Save: {
            QBuffer file;
            file.open(QIODevice::ReadWrite);
            QDataStream stream(&file);
            if (qself().DSL_saveViaStream(stream, J5VQObject::kKindEditorFile) == S_OK)
                documents.push_back({file.data(), {known.received, api->consentImages()}});
            break;
        }
        case Act::Open: {
            if (documents.empty())
                break;
            auto& [bytes, received] =
                documents[static_cast<std::size_t>(step.a) % documents.size()];
            // As File > Open loads: after the transfer under way, out of step first, so that
            // the document's values stay here.
            ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
            ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
            if (api->setJ5VEditorFileData(bytes))
                opened(received);
            break;
        }
        case Act::HostStateSave: {
            if (const std::optional<QByteArray> state = sync_test::savedHostState(*api))
                hostStates.push_back({*state, {known.received, api->consentImages()}});
            break;
        }
        case Act::HostStateRestore: {
            if (hostStates.empty())
                break;
            auto& [bytes, received] =
                hostStates[static_cast<std::size_t>(step.a) % hostStates.size()];
            // A new editor is not in step with the instrument.
            ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
            ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
            opened(restoreHostState(bytes) ? received : Saved{});
            break;
        }
        case Act::NewDocument:
            // As File > New makes the new document, once its question is answered: after the
            // transfer under way, out of step first, so that the new document's values stay here.
            ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
            ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
            ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
            known = {};
            multiOpened.reset();
            break;
        case Act::ReceiveWhole:
            autoSwitches(Direction::SyncDirection_FromDevice);
            if (run(autoSync()) == 100)
                currentInStep(true);
            break;
        case Act::ReceiveFailingPartWay: {
            auto part = std::make_shared<std::atomic<int>>(-1);
            instrument.setCable([part](const Bytes& m) {
                if (InstrumentImage::isBulkDump(m) && m[7] == 0x0E)
                    *part = m[8] == 0x30 ? m[9] : -1;
                return *part == kFailingPart && InstrumentImage::isBulkDump(m) && m[7] == 0x40
                           ? SimulatedInstrument::Cable::Damage
                           : SimulatedInstrument::Cable::Pass;
            });
            autoSwitches(Direction::SyncDirection_FromDevice);
            const int end = run(autoSync());
            instrument.setCable(nullptr);
            // A receive the damage never met came whole.
            if (end == 100)
                currentInStep(true);
            if (end >= 0 && end < 100) {
                // What came whole before the failing part is the instrument's own.
                const Pieces unlike = receivedUnlikeInitial();
                arrived = true;
                known.own.global = true;
                known.differs.global = known.received.global = unlike.global;
                known.own.common = true;
                known.differs.common = known.received.common = unlike.common;
                for (int p = 0; p < kFailingPart; ++p) {
                    known.own.parts[p] = true;
                    known.differs.parts[p] = known.received.parts[p] = unlike.parts[p];
                }
            }
            break;
        }
        case Act::StartAutoSync:
            autoSwitches(Direction::SyncDirection_ToDevice);
            start(autoSync(), step, false);
            judged = true;
            break;
        case Act::StartDataSyncUser1:
            dataSwitches(Direction::SyncDirection_ToDevice);
            start(dataSync(), step, true);
            judged = true;
            break;
        case Act::ReceiveUser1:
            dataSwitches(Direction::SyncDirection_FromDevice);
            if (run(dataSync()) == 100) {
                known.own.voices.fill(true);
                known.differs.voices.fill(true);
            }
            break;
        case Act::EditControllerAssignment:
            edit(kSystemParam8,
                 static_cast<short>(kFirstControllerAssignment + step.a % kControllerAssignments),
                 0, step.b);
            known.differs.global[SyncConsent::ControllerAssignments] = true;
            editedAt = kControllerAddresses[step.a % kControllerAssignments];
            break;
        case Act::EditMicroTuning: {
            const int tuning = step.a % SyncConsent::kMicroTunings;
            edit(static_cast<short>(kFirstMicroTuningTable + tuning),
                 static_cast<short>(1 + step.b % kMicroTuningKeys), 0, step.b);
            known.differs.global[SyncConsent::FirstMicroTuning + tuning] = true;
            break;
        }
        case Act::ReceiveFailingAtAMicroTuningsName: {
            // The global parameters complete first: the controller assignments (and in multi
            // mode the system settings) are the instrument's own. The model keeps no block of
            // the tunings' transfer that failed, not even of the tunings before the failing name
            // (nor voice mode's system blocks): they hold what they held. Voice mode's system
            // settings are not the instrument's whole then, but the values that came (its own
            // switches and ARP MIDI output) are in the editor's data, which a document keeps.
            const int failing = step.a % SyncConsent::kMicroTunings;
            const auto name = static_cast<std::uint32_t>(0x005000 + (failing << 8));
            instrument.setCable([name](const Bytes& m) {
                return InstrumentImage::isBulkDump(m) && InstrumentImage::addressOf(m) == name
                           ? SimulatedInstrument::Cable::Damage
                           : SimulatedInstrument::Cable::Pass;
            });
            autoSwitches(Direction::SyncDirection_FromDevice);
            const int end = run(autoSync());
            instrument.setCable(nullptr);
            // A receive the damage never met came whole.
            if (end == 100)
                currentInStep(true);
            if (end >= 0 && end < 100) {
                const Pieces unlike = receivedUnlikeInitial();
                for (int piece = SyncConsent::SystemSettings; piece < SyncConsent::FirstMicroTuning;
                     ++piece) {
                    if (piece != SyncConsent::SystemSettings || !api->isVoiceMode()) {
                        known.own.global[piece] = true;
                        arrived[piece] = true;
                    }
                    known.differs.global[piece] = known.received.global[piece] =
                        unlike.global.piece[static_cast<std::size_t>(piece)];
                }
            }
            break;
        }
        case Act::RenameUserVoice: {
            // As the library's name editor accepts a name. A rename is an edit: the slot keeps
            // its origin. The part plays the slot first: its voice is then what the slot holds,
            // and the part is the musician's only where the slot is too.
            const int part = step.a % 16;
            const int slot = step.b % kSlots;
            if (api->MAPI_renameUserVoice(part, VoiceBank::kUS1, slot,
                                          QStringLiteral("Renamed %1").arg(step.b % 1000)) != S_OK)
                break;
            known.differs.voices[static_cast<std::size_t>(slot)] = true;
            known.differs.parts[static_cast<std::size_t>(part)] = true;
            known.own.parts[static_cast<std::size_t>(part)] =
                known.own.parts[static_cast<std::size_t>(part)] &&
                known.own.voices[static_cast<std::size_t>(slot)];
            break;
        }
        case Act::RenameMulti:
            api->MAPI_setStringParam(kMultiCommonName, kName, 0,
                                     QStringLiteral("Mixing %1").arg(step.b % 1000));
            known.differs.common = true;
            break;
        case Act::PartTreePaste: {
            // As the part tree pastes a part's page: each value written as an edit.
            const auto from = static_cast<short>(step.a % 16);
            const auto to = static_cast<short>(step.b % 16);
            if (from == to)
                break;
            for (short param : pastedParams)
                api->MAPI_setIndParam(kMultiPartParam8, param, to,
                                      editorValue(kMultiPartParam8, param, from),
                                      api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
            api->MAPI_flushUndoBuffers();
            const auto target = static_cast<std::size_t>(to);
            const auto source = static_cast<std::size_t>(from);
            known.differs.parts[target] =
                known.differs.parts[target] || known.differs.parts[source];
            break;
        }
        case Act::InitCurrentMixing: {
            // As the Initialize Current Mixing window's Start does, with the normal template:
            // the chosen parts and, with Master, the common settings; in step with the
            // instrument one transfer then gives it what was initialised.
            bool parts[16] = {};
            for (int part = 0; part < 16; ++part)
                parts[part] = (step.a >> part) & 1;
            bool audioParts[2] = {false, false};
            const bool master = step.b % 2 != 0;
            api->MAPI_setUpdatesEnabled(false);
            const HRESULT done =
                api->MAPI_mixInit(false, false, master, parts, audioParts, false, false, 0);
            api->MAPI_setUpdatesEnabled(true);
            // The transfer belongs to this step.
            ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
            if (done != S_OK)
                break;
            // The chosen pieces hold the editor's initial data again, as the musician chose: in
            // step with the instrument they go to it.
            if (master)
                known.received.common = false;
            putNow.common = master;
            for (int part = 0; part < 16; ++part)
                if (parts[part]) {
                    known.received.parts[static_cast<std::size_t>(part)] = false;
                    putNow.parts[static_cast<std::size_t>(part)] = true;
                }
            break;
        }
        case Act::UndoEdit: {
            // As a knob's edit leaves its old value on the history, and Edit > Undo takes it.
            const auto part = static_cast<short>(step.a % 16);
            pushUndoStep(*api, kMultiPartParam8, kPartPan, part,
                         static_cast<unsigned>(editorValue(kMultiPartParam8, kPartPan, part)));
            edit(kMultiPartParam8, kPartPan, part, step.b);
            api->MAPI_performUndoRedo(true);
            break;
        }
        case Act::HostStateRestoreIntoNewEditor: {
            if (hostStates.empty())
                break;
            auto& [bytes, received] =
                hostStates[static_cast<std::size_t>(step.a) % hostStates.size()];
            newEditor();
            if (HasFatalFailure())
                return;
            opened(restoreHostState(bytes) ? received : Saved{});
            break;
        }
        case Act::SwitchMode:
            api->MAPI_doModeChange(step.a % 2 == 0 ? Mode::Voice : Mode::Multi);
            if (!api->isVoiceMode() && multiOpened) {
                multiDiffers(*multiOpened);
                multiOpened.reset();
            }
            break;
        case Act::EditVoice:
            edit(kVoiceCommonParam8, kVoicePan, 0, step.b);
            known.differs.voice = true;
            break;
        case Act::StartInAutoSyncWindow:
        case Act::OnlineButton:
            startInWindow(step);
            judged = true;
            break;
        case Act::StartInDataSyncWindow:
            transmitInDataSyncWindow(step);
            judged = true;
            break;
        case Act::SetupOk:
            setupOkThenTheInstrumentsAnswer(step);
            judged = true;
            break;
        case Act::SaveAs:
            saveAsThroughItsDialog();
            break;
        case Act::Replug:
            replug(step);
            judged = true;
            break;
        case Act::ImportIntoUser1:
            importThroughItsWindow(step);
            break;
        case Act::kCount:
            break;
        }
        if (!judged)
            judgeHeard(instrument.messages(), false);
        if (arrived.any())
            judgeGlobalArrived();
    }

    // After a receive, the editor holds what the instrument holds of each piece of the global
    // settings that came whole, byte for byte: its own send of the micro tunings (and in voice
    // mode of the system blocks) gives the instrument's blocks back, and its values of the
    // system settings and controller assignments are the instrument's. The send goes to the
    // instrument itself, which keeps what it held when the editor holds the same.
    void judgeGlobalArrived() {
        quietWire();
        const std::map<std::uint32_t, Bytes> before = instrument.storedBlocks();
        const bool voiceMode = api->isVoiceMode();
        std::vector<Bulk::BulkType> sends;
        if (voiceMode && arrived[SyncConsent::SystemSettings])
            sends.push_back(Bulk::System);
        bool tunings = false;
        for (int tuning = 0; tuning < SyncConsent::kMicroTunings; ++tuning)
            tunings = tunings || arrived[SyncConsent::FirstMicroTuning + tuning];
        if (tunings)
            sends.push_back(Bulk::MicroTunings);
        for (const Bulk::BulkType type : sends) {
            instrument.forget();
            if (!sendBulkDirectly(*api, type, kDeadlineMs)) {
                fail("the editor's send of what a receive brought of the global settings did not "
                     "complete");
                return;
            }
            for (const Bytes& m : instrument.messages()) {
                if (!InstrumentImage::isBulkDump(m))
                    continue;
                const std::uint32_t address = InstrumentImage::addressOf(m);
                if (isMicroTuningBlock(address) &&
                    !arrived[SyncConsent::FirstMicroTuning + ((address >> 8) & 0x0F)])
                    continue;
                const auto held = before.find(address);
                if (held == before.end())
                    continue;
                const Bytes data = blockData(m);
                if (data != held->second)
                    fail("after the receive, the editor's send of " + blockText(address) +
                         " gives " + differenceText(data, held->second));
            }
        }
        instrument.forget();
        const auto expectValue = [&](short element, short param, short channel,
                                     std::uint32_t address, int held, const char* what) {
            const int value = editorValue(element, param, channel);
            if (value != held)
                fail("after the receive, the editor holds " + std::to_string(value) + " of " +
                     what + " where the instrument holds " + std::to_string(held) + " (at " +
                     blockText(address) + ")");
        };
        if (arrived[SyncConsent::ControllerAssignments])
            for (short c = 0; c < kControllerAssignments; ++c)
                expectValue(kSystemParam8, static_cast<short>(kFirstControllerAssignment + c), 0,
                            kControllerAddresses[c], instrument.value(kControllerAddresses[c]),
                            "a controller assignment");
        if (arrived[SyncConsent::SystemSettings]) {
            expectValue(kSystemParam8, kMasterVolume, 0, SyncRounds::kMasterVolume,
                        instrument.value(SyncRounds::kMasterVolume), "the master volume");
            if (!voiceMode)
                expectValue(kSystemParam8, kLayer4Parts, 0, kLayerAddress,
                            instrument.value(kLayerAddress), "the layer switch");
        }
    }
    static std::string blockText(std::uint32_t address) {
        char text[16];
        std::snprintf(text, sizeof text, "%02X %02X %02X", (address >> 16) & 0xFFu,
                      (address >> 8) & 0xFFu, address & 0xFFu);
        return text;
    }
    // Where two blocks' data first differ.
    static std::string differenceText(const Bytes& sent, const Bytes& held) {
        if (sent.size() != held.size())
            return std::to_string(sent.size()) + " bytes where the instrument holds " +
                   std::to_string(held.size());
        const auto at = static_cast<std::size_t>(
            std::mismatch(sent.begin(), sent.end(), held.begin()).first - sent.begin());
        return "byte " + std::to_string(at) + " as " + std::to_string(sent[at]) +
               " where the instrument holds " + std::to_string(held[at]);
    }

    // Runs a sequence from a fresh editor; the first failure, if any.
    std::optional<std::string> play(const std::vector<Step>& steps) {
        begin();
        if (HasFatalFailure())
            return "the fixture failed";
        for (std::size_t at = 0; at < steps.size(); ++at) {
            // Each step may ask the instrument anew for what an earlier one had.
            instrument.beginRound();
            instrument.forgetRepeats();
            perform(steps[at]);
            if (const std::string again = instrument.repeatedRequestsText(); !again.empty())
                fail("a request sent again without a cause: " + again);
            if (fails)
                return "at step " + std::to_string(at + 1) + ", " + *fails;
        }
        return std::nullopt;
    }

    static std::vector<Step> draw(std::mt19937& random, int length) {
        std::vector<Step> steps;
        // The acts that move data run less often than the musician's edits and file operations.
        const std::array<int, static_cast<int>(Act::kCount)> weights = {
            6, 3, 4, 3, 3, 2, 3, 3, 2, 2, 1, 1, 1, 4, 2, 1, 3,
            3, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2, 3};
        std::discrete_distribution<int> act(weights.begin(), weights.end());
        std::uniform_int_distribution<int> any(0, 1 << 16);
        std::uniform_int_distribution<int> answer(0, 2);
        for (int i = 0; i < length; ++i)
            steps.push_back({static_cast<Act>(act(random)), any(random), any(random),
                             static_cast<Answer>(answer(random))});
        return steps;
    }

    // The shortest sequence found that still fails: steps left out one at a time.
    std::vector<Step> shrink(std::vector<Step> steps) {
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                std::vector<Step> fewer = steps;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                if (play(fewer)) {
                    steps = fewer;
                    shorter = true;
                    break;
                }
            }
        }
        return steps;
    }

    static int fromEnvironment(const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value ? std::atoi(value) : fallback;
    }

    MultiImage multi;
    MultiImage held;
    std::map<std::uint32_t, Bytes> ownBlocks;
    // What the instrument holds of the global settings: the micro tunings' blocks (their data),
    // and the values of the single parameters judged.
    std::map<std::uint32_t, Bytes> heldGlobal;
    // What the instrument holds in USER1, as the sequence left it (the instrument has taken
    // what it heard by the time a step is judged).
    std::array<Bytes, kSlots> heldSlots;
    std::map<std::uint32_t, unsigned char> heldValues;
    // The parameter the step's edit changed, whose value goes to the instrument as the musician
    // set it.
    std::optional<std::uint32_t> editedAt;
    std::array<Bytes, 16> mixingVoices;
    std::array<QByteArray, kSlots> initialVoices;
    QSet<QByteArray> placeholders;
    std::map<std::tuple<short, short, short>, int> initialValues;
    Known known;
    // What a document opened in voice mode received of the multi, until multi mode shows it.
    std::optional<Pieces> multiOpened;
    std::vector<std::pair<QByteArray, Saved>> documents;
    std::vector<std::pair<QByteArray, Saved>> hostStates;
    // The folder Save As writes into, and how many files it has written.
    QTemporaryDir files;
    int filesSaved = 0;
    // The files Save As wrote in the sequence, which the Import window may read.
    std::vector<QString> savedFiles;
    std::optional<std::string> fails;
    console_test::RecordingPluginSide pluginSide{VSTHostType::kHostTypeDAW};
    // The messages of either side the other never got.
    console_test::QuietWire::Unheard unheard;
    int played = 0;
    std::vector<short> pastedParams;
    // The pieces whose values the musician put in during the step at hand.
    Pieces putNow;
    // The pieces of the global settings a receive in the step at hand brought whole.
    GlobalFlags arrived;
    std::vector<Bytes> ownVoice;
    // The editor's initial data as the instrument hears it: the multi, the blocks of the micro
    // tunings and USER1 (their data), and the voice of voice mode.
    MultiImage initialMulti;
    std::map<std::uint32_t, Bytes> initialBlocks;
    std::vector<Bytes> initialVoice;
    std::vector<Bytes> heldVoice;
    QString initialMultiName;
};

// The sequences run in blocks of their own (each a test, which the test runner may run beside
// the others): KRQX_CONSENT_SEQUENCES in all, of KRQX_CONSENT_STEPS steps, from the seed
// KRQX_CONSENT_SEED on.
constexpr int kBlocks = 20;

class ConsentSequences : public ConsentProperty, public ::testing::WithParamInterface<int> {};

TEST_P(ConsentSequences, NoSequenceOfTheMusiciansLosesABlockOfTheInstrumentsOwn) {
    const int sequences = fromEnvironment("KRQX_CONSENT_SEQUENCES", 300);
    const int length = fromEnvironment("KRQX_CONSENT_STEPS", 15);
    const auto firstSeed = static_cast<unsigned>(fromEnvironment("KRQX_CONSENT_SEED", 1));
    const int perBlock = (sequences + kBlocks - 1) / kBlocks;
    const int first = GetParam() * perBlock;
    for (int n = first; n < std::min(sequences, first + perBlock); ++n) {
        const unsigned seed = firstSeed + static_cast<unsigned>(n);
        std::mt19937 random(seed);
        const std::vector<Step> steps = draw(random, length);
        const std::optional<std::string> failed = play(steps);
        if (HasFatalFailure())
            return;
        if (!failed)
            continue;
        // KRQX_CONSENT_SHRINK=0 reports the sequence as drawn (a long one shrinks slowly).
        if (fromEnvironment("KRQX_CONSENT_SHRINK", 1) == 0) {
            ADD_FAILURE() << "seed " << seed << ": " << *failed << "\nsequence:\n"
                          << describe(steps);
            return;
        }
        const std::vector<Step> shortest = shrink(steps);
        const std::optional<std::string> why = play(shortest);
        ADD_FAILURE() << "seed " << seed << ": " << why.value_or(*failed)
                      << (why ? "" : "\n(played again, the sequence passed: it failed by timing)")
                      << "\nas drawn, " << *failed << "\nshortest sequence:\n"
                      << describe(shortest);
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(Block, ConsentSequences, ::testing::Range(0, kBlocks));

// Sequences that longer runs than CI's found failing, each played whole as its seed draws it.
struct FoundSequence {
    unsigned seed;
    int steps;
};
void PrintTo(const FoundSequence& found, std::ostream* out) {
    *out << "seed " << found.seed << ", " << found.steps << " steps";
}

class ConsentFoundSequences : public ConsentProperty,
                              public ::testing::WithParamInterface<FoundSequence> {};

TEST_P(ConsentFoundSequences, LosesNoBlockOfTheInstrumentsOwn) {
    std::mt19937 random(GetParam().seed);
    const std::vector<Step> steps = draw(random, GetParam().steps);
    const std::optional<std::string> failed = play(steps);
    EXPECT_FALSE(failed) << "seed " << GetParam().seed << ": " << failed.value_or("")
                         << "\nsequence:\n"
                         << describe(steps);
}

// 50033: the common settings received after a Send of the initial data with a part's edit and
// the instrument's controller assignments, then the host's state restored. 70008 and 70061:
// parts received after a Send of the initial data with an edit of the multi's reverb, then the
// host's state restored into a new editor. 90144 and 123012: the voice of voice mode received,
// then the host's state restored into a new editor that never was in voice mode. 123122: voice
// mode's global parameters received in a receive that then failed, the host's state saved and
// restored.
INSTANTIATE_TEST_SUITE_P(Found, ConsentFoundSequences,
                         ::testing::Values(FoundSequence{50033, 30}, FoundSequence{70008, 60},
                                           FoundSequence{70061, 60}, FoundSequence{90144, 40},
                                           FoundSequence{123012, 60}, FoundSequence{123122, 60}),
                         [](const ::testing::TestParamInfo<FoundSequence>& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Of" +
                                    std::to_string(info.param.steps) + "Steps";
                         });

// The shortest sequences the found ones shrink to, played as they are.
class ConsentShrunkSequences : public ConsentProperty {};

// The voice of voice mode received, the host's state saved and restored into a new editor (in
// multi mode, never in voice mode yet): the restored voice is the musician's, and the next start
// sends it back with no question that calls it the editor's initial data.
TEST_F(ConsentShrunkSequences, AReceivedVoiceRestoredIntoANewEditorIsTheMusicians) {
    const std::vector<Step> steps = {
        {Act::StartInAutoSyncWindow, 36627, 44720, Answer::Send},
        {Act::SwitchMode, 18276, 13466, Answer::Send},
        {Act::StartAutoSync, 34106, 18603, Answer::ReceiveInstead},
        {Act::HostStateSave, 34275, 10343, Answer::Send},
        {Act::HostStateRestoreIntoNewEditor, 46104, 18609, Answer::ReceiveInstead},
        {Act::StartAutoSync, 62346, 27466, Answer::Send}};
    const std::optional<std::string> failed = play(steps);
    EXPECT_FALSE(failed) << failed.value_or("") << "\nsequence:\n" << describe(steps);
}

// The initial data sent, then in voice mode a receive that fails at a micro tuning's name after
// the global parameters came (the instrument's own switches and ARP MIDI output among the system
// settings), the host's state saved and restored: the restored system settings are not the
// initial data but what the musician's document holds, and the next start does not call them the
// editor's initial data.
TEST_F(ConsentShrunkSequences, SystemSettingsPartlyReceivedInVoiceModeAndRestoredAreTheMusicians) {
    const std::vector<Step> steps = {
        {Act::StartAutoSync, 39237, 44128, Answer::Send},
        {Act::SwitchMode, 43788, 36668, Answer::Send},
        {Act::ReceiveFailingAtAMicroTuningsName, 44596, 58747, Answer::Cancel},
        {Act::HostStateSave, 35214, 15331, Answer::ReceiveInstead},
        {Act::HostStateRestore, 30802, 64213, Answer::ReceiveInstead},
        {Act::StartAutoSync, 27748, 47009, Answer::Cancel}};
    const std::optional<std::string> failed = play(steps);
    EXPECT_FALSE(failed) << failed.value_or("") << "\nsequence:\n" << describe(steps);
}

// The host restores a state while a start sends to the instrument. The state is of a new
// document (the editor's initial data); what the start sends is the musician's, received from the
// instrument just before. The restore waits for the send: the send completes as it would without
// the restore, the instrument hears nothing of the restored document (the same dumps as the send
// alone), and the consent holds the restored document's origins afterwards.
class HostStateRestoredDuringASend : public ConsentProperty {
protected:
    // The data dumps the instrument heard of a start to it of the musician's received global
    // settings and multi, the host restoring the state once the first dump went when given one.
    std::vector<Bytes> sentDumps(const std::optional<QByteArray>& restoring) {
        begin();
        if (HasFatalFailure())
            return {};
        perform({Act::ReceiveWhole});
        EXPECT_FALSE(fails) << *fails;
        quietWire();
        instrument.forget();
        autoSwitches(Direction::SyncDirection_ToDevice);
        EXPECT_TRUE(api->consentReport(autoSync()).toConfirm.none());
        SyncRecord record(autoSync());
        EXPECT_TRUE(autoSync().start());
        const auto dumps = [&] {
            std::vector<Bytes> heard;
            for (const Bytes& m : instrument.messages())
                if (InstrumentImage::isBulkDump(m))
                    heard.push_back(m);
            return heard;
        };
        if (restoring) {
            EXPECT_TRUE(runEventsUntil([&] { return !dumps().empty(); }, kDeadlineMs));
            EXPECT_FALSE(api->isSyncReady()) << "the send ended before the host restored";
            // The restored preferences set the ports the send runs on: they must wait for it,
            // or its answers go astray and it fails part-way (whenever one is on its way).
            QObject context;
            std::optional<bool> sendEndedFirst;
            QObject::connect(&qself(), &J5VQObject::preferencesRestored, &context,
                             [&] { sendEndedFirst = api->isSyncReady(); });
            EXPECT_TRUE(restoreHostState(*restoring));
            EXPECT_EQ(sendEndedFirst, std::optional<bool>(true))
                << "the restored preferences took effect in the middle of the send";
        }
        const SyncOutcome outcome = record.waitForEnd(kDeadlineMs);
        EXPECT_EQ(outcome.endPercent, 100) << "the send did not complete";
        EXPECT_TRUE(outcome.errors.empty());
        EXPECT_TRUE(api->isSyncReady());
        quietWire();
        return dumps();
    }
};

TEST_F(HostStateRestoredDuringASend, SendsNothingOfTheRestoredDocument) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<QByteArray> state = sync_test::savedHostState(*api);
    ASSERT_TRUE(state);
    const std::vector<Bytes> alone = sentDumps(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(alone.empty());
    const std::vector<Bytes> restored = sentDumps(state);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(restored.size(), alone.size());
    for (std::size_t i = 0; i < std::min(restored.size(), alone.size()); ++i)
        EXPECT_EQ(restored[i], alone[i]) << "dump " << i << " of the send carries other data";
    // The restored document is the editor's initial data: a start asks again.
    const SyncConsent::Report now = api->consentReport(autoSync());
    EXPECT_TRUE(now.toConfirm.test(SyncConsent::Global));
    EXPECT_TRUE(now.toConfirm.test(SyncConsent::Current));
}

} // namespace

namespace {

// The current multi (or voice mode's voice) received whole, so the musician's; then the musician
// gives part 1 (the voice) the slot USER1 006: a pick in the library, or a rename there (which
// plays the slot on the part first), out of step or in step with the instrument. The part's
// voice now holds what the editor's library holds in the slot, and so the slot's origin: the
// editor's placeholder (USER1 never came) is still the editor's initial data, and the next start
// of the current group must ask before it replaces the instrument's own voice with it; a slot of
// the instrument's own or of the musician's goes back without a question.
enum class SlotOrigin { Placeholder, Instruments, Musicians };
struct SlotGiven {
    const char* name;
    bool voiceMode;
    bool rename;
    bool inStep;
    SlotOrigin origin;
};
void PrintTo(const SlotGiven& given, std::ostream* out) {
    *out << given.name;
}

constexpr int kGivenSlot = 5;
const std::string kOwnName = "Strings 006";

class PartGivenASlot : public ConsentProperty, public ::testing::WithParamInterface<SlotGiven> {
protected:
    // USER1 received whole from the instrument, in a Data Sync that then fails at Normal User 2:
    // its slots hold the instrument's own; with the run completed, they are the musician's.
    void receiveUser1(bool failAfterwards) {
        for (int s = 0; s < CSyncManager::kSwitchCount; ++s)
            dataSync().syncSwitch(static_cast<CSyncManager::SwitchIndex>(s)) = {};
        dataSync().syncSwitch(CSyncManager::kSwitchNormalUser1) = {
            Direction::SyncDirection_FromDevice, true};
        if (failAfterwards) {
            dataSync().syncSwitch(CSyncManager::kSwitchNormalUser2) = {
                Direction::SyncDirection_FromDevice, true};
            instrument.setCable([](const Bytes& m) {
                return InstrumentImage::isBulkDump(m) && m[7] == 0x0C && m[8] == kUser1 + 1
                           ? SimulatedInstrument::Cable::Damage
                           : SimulatedInstrument::Cable::Pass;
            });
        }
        const int end = run(dataSync());
        instrument.setCable(nullptr);
        EXPECT_EQ(end == 100, !failAfterwards) << "the Data Sync ended at " << end << "%";
    }

    // The Auto Sync window's Start (the global settings and the current voice or multi to the
    // instrument), its question answered Cancel; the question's text ("" for none) and whether
    // the run completed.
    std::pair<QString, bool> startInTheWindowCancelling() {
        choosePanelsRows(false);
        open(sync_test::kSyncAddOnId, 7);
        sync_test::SyncWindow* dialog = autoSyncWindow();
        if (!dialog) {
            ADD_FAILURE() << "the Auto Sync window did not open";
            return {};
        }
        QAction* start = nullptr;
        for (QAction* action : dialog->actions())
            if (action->shortcut() == QKeySequence(Qt::Key_Return))
                start = action;
        if (!start) {
            ADD_FAILURE() << "the Auto Sync window has no Start on Return";
            return {};
        }
        QPointer<sync_test::SyncWindow> alive(dialog);
        const auto ended = [&] {
            return alive.isNull() || (dialog->state != SyncDialog_vst_rack_qx::Ready &&
                                      dialog->state != SyncDialog_vst_rack_qx::Running);
        };
        start->trigger();
        runEventsUntil([&] { return ended() || sync_test::shownQuestion(dialog) != nullptr; },
                       kDeadlineMs);
        QString text;
        if (QMessageBox* question = alive ? sync_test::shownQuestion(dialog) : nullptr) {
            text = question->text();
            EXPECT_TRUE(sync_test::answerQuestion(dialog, QStringLiteral("Cancel")));
            runEventsUntil(
                [&] { return alive.isNull() || sync_test::shownQuestion(dialog) == nullptr; },
                kDeadlineMs);
        }
        const bool completed = alive && dialog->state == SyncDialog_vst_rack_qx::Completed;
        if (alive)
            closeAndDelete(dialog);
        return {text, completed};
    }

    Bytes ownSlotVoice;
};

TEST_P(PartGivenASlot, ItsVoiceHoldsTheSlotsOriginWhenItGoesToTheInstrument) {
    const SlotGiven& c = GetParam();
    begin();
    ASSERT_FALSE(HasFatalFailure());
    // A voice of the instrument's own for the slot: the editor's voice of another name, as a
    // user bank's dump carries it.
    ASSERT_EQ(
        api->MAPI_renameUserVoice(1, VoiceBank::kUS1, kGivenSlot, QString::fromStdString(kOwnName)),
        S_OK);
    instrument.forget();
    ASSERT_TRUE(sendBulkDirectly(*api, Bulk::NormalUser1, kDeadlineMs));
    for (const Bytes& m : instrument.messages())
        if (InstrumentImage::isBulkDump(m) && m[7] == 0x0C && m[8] == kUser1 && m[9] == kGivenSlot)
            ownSlotVoice = blockData(m);
    ASSERT_FALSE(ownSlotVoice.empty());
    begin();
    ASSERT_FALSE(HasFatalFailure());
    if (c.voiceMode) {
        SyncRounds::startInVoiceMode(*api);
        instrument.setValue(SyncRounds::kModeAddress, Mode::Voice);
    }
    // The instrument's own voice in the slot, named apart from the editor's placeholder.
    instrument.setBlock(SimulatedInstrument::key(0x0C, kUser1, kGivenSlot), ownSlotVoice);
    if (c.origin != SlotOrigin::Placeholder)
        receiveUser1(c.origin == SlotOrigin::Instruments);
    const SyncConsent::Holding slotHeld =
        c.origin == SlotOrigin::Placeholder   ? SyncConsent::Holding::Initial
        : c.origin == SlotOrigin::Instruments ? SyncConsent::Holding::Instruments
                                              : SyncConsent::Holding::Musicians;
    ASSERT_EQ(api->syncConsent().slotHolding(VoiceBank::kUS1, kGivenSlot), slotHeld);
    perform({Act::ReceiveWhole});
    ASSERT_FALSE(fails) << *fails;
    ASSERT_EQ(api->isVoiceMode(), c.voiceMode);
    if (!c.inStep)
        ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
    // The editor's library holds its placeholder in the slot unless USER1 came.
    QString slotName;
    ASSERT_EQ(api->MAPI_getVoiceName(VoiceBank::kUS1, kGivenSlot, &slotName), S_OK);
    slotName = slotName.section(QLatin1Char(':'), 2);
    ASSERT_EQ(slotName.toStdString(),
              c.origin == SlotOrigin::Placeholder ? "User Voice 006" : kOwnName);
    if (c.rename) {
        slotName = QStringLiteral("Pad");
        ASSERT_EQ(api->MAPI_renameUserVoice(0, VoiceBank::kUS1, kGivenSlot, slotName), S_OK);
    } else {
        unsigned msb = 0;
        unsigned lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(VoiceBank::kUS1, &msb, &lsb), S_OK);
        api->MAPI_voiceChange(0, msb, lsb, kGivenSlot, true, false);
    }
    QString partsVoice;
    ASSERT_EQ(api->MAPI_getVoiceName(0u, &partsVoice), S_OK);
    ASSERT_EQ(partsVoice.toStdString(), slotName.toStdString()) << "part 1 does not play the slot";
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    instrument.forget();
    const auto [question, completed] = startInTheWindowCancelling();
    const std::vector<Bytes> heard = instrument.messages();
    const std::vector<Bytes> sentVoice =
        c.voiceMode ? InstrumentImage::voiceRun(heard) : MultiImage::from(heard).parts[0];
    const QString lost = question.mid(question.indexOf(QStringLiteral("would lose its own: ")))
                             .section(QLatin1Char('\n'), 0, 0);
    if (c.origin == SlotOrigin::Placeholder) {
        // The placeholder stays on the editor: the instrument keeps its own voice.
        EXPECT_TRUE(sentVoice.empty())
            << "the instrument's " << (c.voiceMode ? "voice (0E 0F 00" : "part 1 voice (0E 30 00")
            << " and its run) became the editor's placeholder of USER1 006, unasked";
        ASSERT_FALSE(question.isEmpty()) << "no question before the placeholder went";
        EXPECT_TRUE(c.voiceMode ? lost.contains(QStringLiteral("the current voice"))
                                : partsIn(entryEndingWith(lost, QStringLiteral(" of the current "
                                                                               "multi")))
                                          .count(1) > 0)
            << question.toStdString();
        return;
    }
    // The slot's voice goes as the musician chose it, with no question.
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();
    EXPECT_TRUE(completed);
    ASSERT_GT(sentVoice.size(), 1u) << "the part's voice did not go";
    const std::string name(sentVoice[1].begin() + 10, sentVoice[1].begin() + 24);
    EXPECT_EQ(std::string(name.c_str()), slotName.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Slot, PartGivenASlot,
    ::testing::Values(
        SlotGiven{"APickOfAPlaceholder", false, false, false, SlotOrigin::Placeholder},
        SlotGiven{"ARenameOfAPlaceholder", false, true, false, SlotOrigin::Placeholder},
        SlotGiven{"APickOfAPlaceholderInVoiceMode", true, false, false, SlotOrigin::Placeholder},
        SlotGiven{"APickOfAPlaceholderInStep", false, false, true, SlotOrigin::Placeholder},
        SlotGiven{"APickOfTheInstrumentsOwn", false, false, false, SlotOrigin::Instruments},
        SlotGiven{"ARenameOfTheInstrumentsOwn", false, true, false, SlotOrigin::Instruments},
        SlotGiven{"APickOfTheMusiciansInVoiceMode", true, false, false, SlotOrigin::Musicians},
        SlotGiven{"APickOfTheMusiciansInStep", false, false, true, SlotOrigin::Musicians}),
    [](const ::testing::TestParamInfo<SlotGiven>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A part given its voice by other ways than a pick of a user slot. Each starts from the current
// multi received whole (the musician's), the instrument out of step unless it says otherwise, and
// starts the Auto Sync window's Start answered Cancel: a part's voice that goes with no question
// must be one the musician holds, not the editor's stand-in.
class PartGivenAVoice : public PartGivenASlot {
protected:
    void receivedWhole() {
        begin();
        ASSERT_FALSE(HasFatalFailure());
        perform({Act::ReceiveWhole});
        ASSERT_FALSE(fails) << *fails;
    }
    // The voice name a run's common block carries.
    static std::string nameOf(const std::vector<Bytes>& run) {
        if (run.size() < 2 || run[1].size() < 24)
            return {};
        return std::string(std::string(run[1].begin() + 10, run[1].begin() + 24).c_str());
    }
    void pick(VoiceBank::Bank bank) {
        unsigned msb = 0;
        unsigned lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb), S_OK);
        api->MAPI_voiceChange(0, msb, lsb, kGivenSlot, true, false);
    }
    // The name of the editor's voice of USER1 006.
    std::string user1Name() {
        QString name;
        EXPECT_EQ(api->MAPI_getVoiceName(VoiceBank::kUS1, kGivenSlot, &name), S_OK);
        return name.section(QLatin1Char(':'), 2).toStdString();
    }
    // Offline, part 1 (in voice mode the voice) given the bank's voice of the slot; then online,
    // the Auto Sync window's Start answered Cancel: its question ("" for none) and whether the
    // run completed.
    std::pair<QString, bool> startAfterPicking(VoiceBank::Bank bank) {
        EXPECT_EQ(api->MAPI_changeOffline(), S_OK);
        pick(bank);
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        instrument.forget();
        return startInTheWindowCancelling();
    }
};

// The editor's preset voices are its own stand-ins, made from initial values.
TEST_F(PartGivenAVoice, APresetVoicePickedForAPartAsksBeforeItGoes) {
    receivedWhole();
    ASSERT_FALSE(HasFatalFailure());
    const auto [question, completed] = startAfterPicking(VoiceBank::kPR1);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Bytes> sent = MultiImage::from(instrument.messages()).parts[0];
    EXPECT_TRUE(!question.isEmpty() || sent.empty())
        << "part 1's voice (0E 30 00 and its run) became the editor's " << nameOf(sent)
        << " unasked";
}

TEST_F(PartGivenAVoice, APresetVoicePickedInVoiceModeAsksBeforeItGoes) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    SyncRounds::startInVoiceMode(*api);
    instrument.setValue(SyncRounds::kModeAddress, Mode::Voice);
    perform({Act::ReceiveWhole});
    ASSERT_FALSE(fails) << *fails;
    ASSERT_TRUE(api->isVoiceMode());
    const auto [question, completed] = startAfterPicking(VoiceBank::kPR1);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Bytes> sent = InstrumentImage::voiceRun(instrument.messages());
    EXPECT_TRUE(!question.isEmpty() || sent.empty())
        << "the voice (0E 0F 00 and its run) became the editor's " << nameOf(sent) << " unasked";
}

// The editor's preset multis are stand-ins too: their parts and voices are initial data.
TEST_F(PartGivenAVoice, APresetMultiChosenAsksBeforeItGoes) {
    receivedWhole();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
    ASSERT_EQ(api->MAPI_multiChange(0, 3), S_OK);
    QCoreApplication::processEvents();
    setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    instrument.forget();
    const auto [question, completed] = startInTheWindowCancelling();
    const MultiImage sent = MultiImage::from(instrument.messages());
    int partsSent = 0;
    for (const auto& part : sent.parts)
        partsSent += part.empty() ? 0 : 1;
    EXPECT_TRUE(!question.isEmpty() || (sent.multi.empty() && partsSent == 0))
        << "the current multi became the editor's preset multi unasked (" << partsSent
        << " parts sent)";
}

// In step, part 1 given the editor's placeholder of USER2 006 (the instrument plays its own voice
// of that slot), then the musician stores part 1 into USER1 010 from the editor: the instrument
// stores its own part voice there, the editor its placeholder. USER1 (else received whole) sent
// afterwards must not replace the instrument's USER1 010 with the placeholder unasked.
TEST_F(PartGivenAVoice, AStoreInStepOfAPlaceholderPartAsksBeforeItsSlotGoes) {
    constexpr int kStoredSlot = 9;
    begin();
    ASSERT_FALSE(HasFatalFailure());
    receiveUser1(false);
    perform({Act::ReceiveWhole});
    ASSERT_FALSE(fails) << *fails;
    pick(VoiceBank::kUS2);
    ASSERT_FALSE(HasFatalFailure());
    api->MAPI_storeMixVoice(0, VoiceBank::kUS1, kStoredSlot);
    quietWire();
    dataSwitches(Direction::SyncDirection_ToDevice);
    EXPECT_TRUE(api->consentReport(dataSync()).toConfirm.any())
        << "USER1 010 (0C 0A 09) would become the editor's placeholder with no question";
}

// The names of what the musician changed are set as words, though the model pads them to their
// fields' width: no space before a comma, none doubled. A part of the editor's initial data given
// a voice has its voice select changed.
TEST_F(PartGivenAVoice, TheQuestionNamesTheChangesAsWords) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    const QString question = startAfterPicking(VoiceBank::kUS1).first;
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(question.contains(QStringLiteral("Bank Select"))) << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral(" ,")) || question.contains(QStringLiteral("  ")))
        << question.toStdString();
}

// The musician's own part (received) given the editor's placeholder of USER1 006: the question
// tells the part's settings as the musician's and the voice as their choice, whose data is the
// placeholder; its voice select is no change of the editor's initial data.
TEST_F(PartGivenAVoice, AMusiciansPartGivenAPlaceholderIsToldAsTheirChoiceOfVoice) {
    receivedWhole();
    ASSERT_FALSE(HasFatalFailure());
    const QString question = startAfterPicking(VoiceBank::kUS1).first;
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(question.contains(QStringLiteral(
        "part 1: yours, playing the voice you chose, whose data is the editor's placeholder")))
        << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("initial data with your")))
        << question.toStdString();
}

// In step, the instrument itself selects USER1 006 for part 1 (the three parameter changes of
// the part's voice select, as its panel sends them) and the editor follows with its library's
// voice of the slot. Its placeholder (USER1 never came) is the editor's initial data: the next
// start must ask, naming part 1, before it replaces the instrument's voice. The musician's own
// voice of the slot goes with no question.
TEST_F(PartGivenAVoice, AVoiceTheInstrumentSelectsInStepHoldsItsSlotsOrigin) {
    for (const bool user1Received : {false, true}) {
        SCOPED_TRACE(user1Received ? "USER1 received" : "USER1 a placeholder");
        begin();
        ASSERT_FALSE(HasFatalFailure());
        if (user1Received)
            receiveUser1(false);
        perform({Act::ReceiveWhole});
        ASSERT_FALSE(fails) << *fails;
        ASSERT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
        unsigned msb = 0;
        unsigned lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(VoiceBank::kUS1, &msb, &lsb), S_OK);
        const auto plays = [&] {
            return editorValue(kMultiPartVoice, 1, 0) == static_cast<int>(msb) &&
                   editorValue(kMultiPartVoice, 2, 0) == static_cast<int>(lsb) &&
                   editorValue(kMultiPartVoice, 3, 0) == kGivenSlot;
        };
        ASSERT_FALSE(plays()) << "part 1 plays USER1 006 already";
        for (const auto& [param, value] : {std::pair<unsigned char, unsigned>{1, msb},
                                           {2, lsb},
                                           {3, static_cast<unsigned>(kGivenSlot)}})
            instrument.transmit(SimulatedInstrument::parameterChange(
                0x37, 0x00, param, {static_cast<unsigned char>(value)}));
        ASSERT_TRUE(runEventsUntil(plays, kDeadlineMs)) << "the editor did not follow";
        quietWire();
        instrument.forget();
        const auto [question, completed] = startInTheWindowCancelling();
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<Bytes> sentVoice = MultiImage::from(instrument.messages()).parts[0];
        if (user1Received) {
            EXPECT_TRUE(question.isEmpty()) << question.toStdString();
            EXPECT_TRUE(completed);
            EXPECT_EQ(nameOf(sentVoice), user1Name());
            continue;
        }
        EXPECT_TRUE(sentVoice.empty())
            << "the instrument's part 1 voice (0E 30 00 and its run) became the editor's "
            << nameOf(sentVoice) << ", unasked";
        const QString lost = question.mid(question.indexOf(QStringLiteral("would lose its own: ")))
                                 .section(QLatin1Char('\n'), 0, 0);
        EXPECT_GT(partsIn(entryEndingWith(lost, QStringLiteral(" of the current multi"))).count(1),
                  0u)
            << question.toStdString();
    }
}

// In voice mode and in step (the voice received whole, the musician's), the instrument itself
// selects a voice (its bank select and program at 65 00 00..02, as its panel sends them) and the
// editor follows with its library's voice of the slot. A placeholder (USER1 never came) or a
// preset voice (the editor's stand-in) is the editor's initial data: the next start must ask,
// naming the current voice, before it replaces the instrument's. The musician's own voice of the
// slot goes with no question, and so does the instrument's own voice once the editor, told by
// the instrument that its voice changed, has asked for it and holds it.
TEST_F(PartGivenAVoice, AVoiceTheInstrumentSelectsInVoiceModeHoldsItsSlotsOrigin) {
    struct Case {
        const char* name;
        bool user1Received;
        VoiceBank::Bank bank;
        bool voiceChangedNotice;
    };
    for (const Case& c : {Case{"USER1 006, a placeholder", false, VoiceBank::kUS1, false},
                          Case{"USER1 006, received", true, VoiceBank::kUS1, false},
                          Case{"PRESET1 006", false, VoiceBank::kPR1, false},
                          Case{"USER1 006, a placeholder, then the instrument's voice asked for",
                               false, VoiceBank::kUS1, true}}) {
        SCOPED_TRACE(c.name);
        begin();
        ASSERT_FALSE(HasFatalFailure());
        SyncRounds::startInVoiceMode(*api);
        instrument.setValue(SyncRounds::kModeAddress, Mode::Voice);
        if (c.user1Received)
            receiveUser1(false);
        perform({Act::ReceiveWhole});
        ASSERT_FALSE(fails) << *fails;
        ASSERT_TRUE(api->isVoiceMode());
        ASSERT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
        unsigned msb = 0;
        unsigned lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(c.bank, &msb, &lsb), S_OK);
        const auto plays = [&] {
            return editorValue(kMultiPartVoice, 1, 0) == static_cast<int>(msb) &&
                   editorValue(kMultiPartVoice, 2, 0) == static_cast<int>(lsb) &&
                   editorValue(kMultiPartVoice, 3, 0) == kGivenSlot;
        };
        ASSERT_FALSE(plays()) << "the voice is the slot's already";
        for (const auto& [low, value] : {std::pair<unsigned char, unsigned>{0, msb},
                                         {1, lsb},
                                         {2, static_cast<unsigned>(kGivenSlot)}})
            instrument.transmit(SimulatedInstrument::parameterChange(
                0x65, 0x00, low, {static_cast<unsigned char>(value)}));
        ASSERT_TRUE(runEventsUntil(plays, kDeadlineMs)) << "the editor did not follow";
        quietWire();
        QString playing;
        ASSERT_EQ(api->MAPI_getVoiceName(0u, &playing), S_OK);
        QString slotName;
        ASSERT_EQ(api->MAPI_getVoiceName(c.bank, kGivenSlot, &slotName), S_OK);
        ASSERT_EQ(playing.toStdString(), slotName.section(QLatin1Char(':'), 2).toStdString())
            << "the voice is not the library's voice of the slot";
        std::string expectedSent = c.user1Received ? user1Name() : std::string();
        if (c.voiceChangedNotice) {
            // Some seconds after the synchronisation, which the editor's request would follow.
            api->midiReceiver()->setLastSyncTime(QDateTime::currentMSecsSinceEpoch() - 3000);
            instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x00, 0x05, {0}));
            expectedSent = nameOf(ownVoice);
            ASSERT_TRUE(runEventsUntil(
                [&] {
                    QString now;
                    return api->MAPI_getVoiceName(0u, &now) == S_OK &&
                           now.toStdString() == expectedSent && api->isSyncReady();
                },
                kDeadlineMs))
                << "the editor did not take the instrument's voice";
            quietWire();
        }
        instrument.forget();
        const auto [question, completed] = startInTheWindowCancelling();
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<Bytes> sentVoice = InstrumentImage::voiceRun(instrument.messages());
        if (!expectedSent.empty()) {
            EXPECT_TRUE(question.isEmpty()) << question.toStdString();
            EXPECT_TRUE(completed);
            EXPECT_EQ(nameOf(sentVoice), expectedSent);
            continue;
        }
        EXPECT_TRUE(sentVoice.empty())
            << "the instrument's voice (0E 0F 00 and its run) became the editor's "
            << nameOf(sentVoice) << ", unasked";
        const QString lost = question.mid(question.indexOf(QStringLiteral("would lose its own: ")))
                                 .section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(lost.contains(QStringLiteral("the current voice"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral(
            "the current voice: yours, playing the voice you chose, whose data is the editor's "
            "placeholder")))
            << question.toStdString();
    }
}

// The musician gives part 1 of their multi the editor's placeholder of USER2 006, then their own
// voice (USER1 006 received whole, in a run that completed or one that failed afterwards): the
// part holds what its settings and that voice hold, and goes with no question.
TEST_F(PartGivenAVoice, AnOwnVoiceInPlaceOfAPlaceholderGoesWithoutAQuestion) {
    for (const bool runFailed : {false, true}) {
        SCOPED_TRACE(runFailed ? "USER1 the instrument's" : "USER1 the musician's");
        begin();
        ASSERT_FALSE(HasFatalFailure());
        receiveUser1(runFailed);
        perform({Act::ReceiveWhole});
        ASSERT_FALSE(fails) << *fails;
        ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
        for (const VoiceBank::Bank bank : {VoiceBank::kUS2, VoiceBank::kUS1}) {
            pick(bank);
            ASSERT_FALSE(HasFatalFailure());
        }
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        instrument.forget();
        const auto [question, completed] = startInTheWindowCancelling();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(question.isEmpty()) << question.toStdString();
        EXPECT_TRUE(completed);
        EXPECT_EQ(nameOf(MultiImage::from(instrument.messages()).parts[0]), user1Name());
    }
}

} // namespace

namespace {

// Paths a musician takes that the drawn sequences meet seldom or never, each judged by what a
// start to the instrument then says and does: answered Send, every piece whose content it
// replaces on the instrument must have been named as lost (or hold the musician's data), and
// no part it names may be one the send leaves as the instrument holds it.
class ConsentPaths : public PartGivenASlot {
protected:
    // The start of the global settings and the current multi to the instrument, its question
    // (if any) answered Send; mine names the parts and common settings the musician put values
    // into since, which go without a loss.
    void sendJudgingTheWords(const Pieces& mine = {}) {
        quietWire();
        autoSwitches(Direction::SyncDirection_ToDevice);
        const SyncConsent::Report report = api->consentReport(autoSync());
        QString lost;
        if (report.toConfirm.any()) {
            const QString text =
                SendQuestion::questionText({QStringLiteral("Consent"), report, false});
            const int at = text.indexOf(QStringLiteral("would lose its own: "));
            ASSERT_GE(at, 0) << text.toStdString();
            lost = text.mid(at).section(QLatin1Char('\n'), 0, 0);
        }
        // The global settings come whole first in every path here: the micro tunings go back
        // as the instrument holds them, byte for byte. judgeHeard judges the mixing voices and
        // the user voices, and the current multi is judged below, as its runs carry it.
        known = {};
        known.own.global = true;
        known.own.common = true;
        known.own.parts.fill(true);
        const QString multiEntry = entryEndingWith(lost, QStringLiteral(" of the current multi"));
        const bool commonNamed = multiEntry.contains(QStringLiteral("the common settings"));
        const std::set<int> named = partsIn(multiEntry);
        const MultiImage before = held;
        const std::map<std::uint32_t, Bytes> blocksHeld = instrument.storedBlocks();
        instrument.forget();
        EXPECT_EQ(run(autoSync()), 100);
        const std::vector<Bytes> heard = instrument.messages();
        judgeHeard(heard, false);
        EXPECT_FALSE(fails) << *fails << "\nthe question named: " << lost.toStdString();
        for (const Bytes& m : heard) {
            const std::uint32_t address =
                InstrumentImage::isBulkDump(m) ? InstrumentImage::addressOf(m) : 0xFFFFFFu;
            if (!isMicroTuningBlock(address))
                continue;
            const auto was = blocksHeld.find(address);
            ASSERT_NE(was, blocksHeld.end()) << blockText(address);
            EXPECT_EQ(blockData(m), was->second)
                << blockText(address) << ": " << differenceText(blockData(m), was->second);
        }
        const MultiImage sent = MultiImage::from(heard);
        const bool commonChanged =
            !sent.multi.empty() && commonOf(sent.multi) != commonOf(before.multi);
        EXPECT_TRUE(!commonChanged || commonNamed || mine.common)
            << "the multi's common settings replaced unnamed; the question named: "
            << lost.toStdString();
        EXPECT_TRUE(!commonNamed || commonChanged)
            << "the question names the common settings as lost, though the send gives the "
               "instrument what it holds: "
            << lost.toStdString();
        for (int part = 0; part < MultiImage::kParts; ++part) {
            const std::vector<Bytes> now = partOf(sent, part);
            const bool changed = !now.empty() && now != partOf(before, part);
            const bool isNamed = named.count(part + 1) > 0;
            EXPECT_TRUE(!changed || isNamed || mine.parts[static_cast<std::size_t>(part)])
                << "part " << part + 1
                << " replaced unnamed; the question named: " << lost.toStdString();
            EXPECT_TRUE(!isNamed || changed)
                << "the question names part " << part + 1
                << " as lost, though the send gives the instrument what it holds there: "
                << lost.toStdString();
        }
    }
};

// A receive stopped with Stop part-way (part 6's voice on its way), then an edit of part 2 and
// of part 11: what came whole is the instrument's own and goes back unasked; the parts put back
// as the editor held them are the editor's initial data and are named.
TEST_F(ConsentPaths, AReceiveStoppedPartWayThenEdited) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    // The instrument's answering pauses once the header of part 6's voice went, until the
    // musician's Stop was made.
    auto reached = std::make_shared<std::atomic<bool>>(false);
    auto stop = std::make_shared<std::promise<void>>();
    std::shared_future<void> stopped = stop->get_future().share();
    instrument.setCable([reached, stopped](const Bytes& m) {
        if (InstrumentImage::isBulkDump(m) && m[7] == 0x0E && m[8] == 0x30 &&
            m[9] == kFailingPart && !reached->exchange(true))
            stopped.wait_for(std::chrono::milliseconds(kDeadlineMs));
        return SimulatedInstrument::Cable::Pass;
    });
    autoSwitches(Direction::SyncDirection_FromDevice);
    {
        SyncRecord record(autoSync());
        ASSERT_TRUE(autoSync().start());
        ASSERT_TRUE(runEventsUntil([&] { return reached->load(); }, kDeadlineMs));
        // As the Auto Sync window's Stop ends the run.
        autoSync().abort();
        autoSync().endSyncAbort(false);
        stop->set_value();
        EXPECT_LT(record.waitForEnd(kDeadlineMs).endPercent, 100);
    }
    quietWire();
    instrument.setCable(nullptr);
    Pieces mine;
    for (short part : {1, 10}) {
        edit(kMultiPartParam8, kPartPan, part, 2);
        mine.parts[static_cast<std::size_t>(part)] = true;
    }
    sendJudgingTheWords(mine);
}

// The instrument answers one micro tuning's request with a block shorter than the tuning's: the
// bulk dump refuses it and the editor keeps its own tuning, so the receive fails rather than end
// as if the tuning had come, and the tuning is still the editor's initial data: a send of the
// global settings asks before it replaces the instrument's.
TEST_F(ConsentPaths, AMicroTuningRefusedForItsLengthIsNotReceived) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    constexpr std::uint32_t kShortTuning = 0x003200;
    const Bytes tuning = instrumentsTuning(2);
    instrument.setBlock(kShortTuning, Bytes(tuning.begin(), tuning.begin() + 5));
    autoSwitches(Direction::SyncDirection_FromDevice);
    {
        SyncRecord record(autoSync());
        ASSERT_TRUE(autoSync().start());
        EXPECT_LT(record.waitForEnd(kDeadlineMs).endPercent, 100);
    }
    quietWire();
    autoSwitches(Direction::SyncDirection_ToDevice);
    const SyncConsent::Report report = api->consentReport(autoSync());
    EXPECT_EQ(report.global[SyncConsent::FirstMicroTuning + 2], SyncConsent::Holding::Initial);
    EXPECT_TRUE(report.toConfirm.test(SyncConsent::Global));
}

// The musician answers Send to a new document's question, and the cable goes while it sends;
// plugged in again with Auto Start on, the automatic start asks again: the answer was for the
// start that failed, and what the instrument still holds of its own is still named.
TEST_F(ConsentPaths, AReplugDuringAnAllowedSendAsksAgain) {
    begin();
    ASSERT_FALSE(HasFatalFailure());
    choosePanelsRows(true);
    UserPreferences::write(prefs());
    const WindowStart expected = expectedWindowStart();
    ASSERT_TRUE(expected.report.toConfirm.any());
    std::array<std::array<QUuid, 2>, 2> heldPorts{};
    for (int index : {0, 1})
        for (int direction : {0, 1})
            heldPorts[static_cast<std::size_t>(index)][static_cast<std::size_t>(direction)] =
                (index == 0 ? channelPair : editorPair)->portIdentity(direction);
    quietWire();
    instrument.forget();
    {
        SyncRecord record(autoSync());
        ASSERT_TRUE(autoSync().start());
        // Unplugged once the multi's run is on its way.
        ASSERT_TRUE(runEventsUntil(
            [&] {
                for (const Bytes& m : instrument.messages())
                    if (InstrumentImage::isBulkDump(m) && m[7] == 0x37)
                        return true;
                return false;
            },
            kDeadlineMs));
        link.unplug();
        portsChanged(heldPorts);
        EXPECT_LT(record.waitForEnd(kDeadlineMs).endPercent, 100);
    }
    // What went was allowed.
    judgeHeard(instrument.messages(), true);
    instrument.forget();
    api->MAPI_preventOpenSyncDialog(false);
    link.plugIn();
    portsChanged(heldPorts);
    runEventsUntil([&] { return autoSyncWindow() != nullptr || api->isSyncReady(); }, kDeadlineMs);
    sync_test::SyncWindow* dialog = autoSyncWindow();
    ASSERT_NE(dialog, nullptr) << "the Auto Sync window did not open when the instrument came back";
    judgeWindowsStart({Act::Replug, 1, 0, Answer::Cancel}, dialog, true, expected);
    api->MAPI_preventOpenSyncDialog(true);
    EXPECT_FALSE(fails) << *fails;
}

} // namespace
