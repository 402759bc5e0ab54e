#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CSyncManager;

// Where the data of each piece of a synchronisation's groups came from, so that no
// synchronisation replaces the instrument's contents with the editor's placeholders unasked, and
// so that the question a start asks first can say what would go.
//
// The pieces: of the global settings the system settings, the controller assignments and each of
// the eight micro tunings (each is sent apart); the current voice of voice mode; the current
// multi's common settings and each of its sixteen parts (with its part voice); each user voice
// slot and the favourite marks. Each holds data of one origin:
// - Initial: the editor's initial data (a new editor or document, or a document whose piece
//   equals the initial data, whatever file it came from);
// - Instruments: the instrument's own, arrived whole in a transfer that did not complete;
// - Musicians: the musician's: a document opened (its pieces that are not the initial data), a
//   voice stored, dropped or imported into a slot (that slot only), or a complete run of the
//   piece in either direction (editor and instrument then hold the same);
// - WithoutData: a part that a failed transfer could not give back what the editor held (it
//   plays a voice of the editor's library).
// An edit changes values, never the origin: a piece of initial data with a few edits is still
// the editor's initial data with those edits, and the edits are remembered for the question. A
// save changes nothing. What a transfer writes into the model is no edit, and the instrument's
// basic data that every automatic run takes belong to no group.
//
// A start asks the musician before it sends a group of which a piece holds the editor's initial
// data or lacks its data; the musician's pieces and the instrument's own go back without a loss.
// A mixing voice of the current multi is sent only once the editor knows its content (from a
// document, from the instrument, or because the musician stored it) and holds it; another is
// left on the instrument as it is (an empty dump would delete it).
//
// Read on the Qt thread by the managers and dialogs; told of edits and transfers from the
// threads they run on (each operation holds the object's own lock). An edit allocates nothing.
class SyncConsent {
public:
    // The groups of a synchronisation, as its switches name them.
    enum Group { Global = 0, Current = 1, Voices = 2, kGroupCount = 3 };
    using Groups = std::bitset<kGroupCount>;
    static constexpr int kParts = 16;
    static constexpr int kMixingVoices = 16;
    using Parts = std::bitset<kParts>;
    // The pieces of the global settings: the system settings, the controller assignments, then
    // the micro tunings 0 to 7.
    enum GlobalPiece { SystemSettings = 0, ControllerAssignments = 1, FirstMicroTuning = 2 };
    static constexpr int kMicroTunings = 8;
    static constexpr int kGlobalPieces = FirstMicroTuning + kMicroTunings;
    using GlobalPieces = std::bitset<kGlobalPieces>;
    // The pieces of the voices group: the user banks and the preset voices' favourite marks.
    enum Bank {
        NormalUser1 = 0,
        NormalUser2 = 1,
        NormalUser3 = 2,
        DrumUser = 3,
        PresetFavorites = 4,
        kBankCount = 5
    };
    using Banks = std::bitset<kBankCount>;
    // The slots of each bank (the favourite marks are one piece).
    static constexpr int kMostSlots = 128;
    static constexpr int kPresetSlots = 128;
    static constexpr std::array<int, kBankCount> kSlots = {128, 128, 128, 32, 1};
    // A part's edit names it (0 to 15: the part of the current multi; in voice mode, 0 the
    // current voice); this names the current multi's common settings.
    static constexpr int kMultiCommon = -1;

    enum class Holding { Initial, Instruments, Musicians, WithoutData };
    // Whether sending a piece that holds this loses the instrument's own.
    static bool mustAsk(Holding holding) {
        return holding == Holding::Initial || holding == Holding::WithoutData;
    }

    // What a run moves, or a start would send: pieces of the global settings, the current voice
    // or multi, and the banks of the voices group.
    struct Scope {
        GlobalPieces globals;
        bool current = false;
        Banks banks;
        Groups groups() const;
    };

    // The pieces edits are told of (a user slot's edits are told with its bank); the global
    // settings' pieces first, in GlobalPiece order.
    enum Piece {
        SystemPiece = SystemSettings,
        ControllersPiece = ControllerAssignments,
        FirstMicroTuningPiece = FirstMicroTuning,
        VoicePiece = kGlobalPieces,
        CommonPiece,
        FirstPartPiece,
        FavoritesPiece = FirstPartPiece + kParts,
        kPieceCount
    };
    static constexpr int kEditsKept = 3;
    // The address of a parameter the musician edited (element, parameter, channel).
    struct Edited {
        short element = -1;
        short param = 0;
        short channel = 0;
        bool operator==(const Edited&) const = default;
    };
    // The musician's edits of a piece: the first few parameters edited (for their names), and
    // how many distinct ones in all (the count stops growing at the first few: one edited again
    // is known among them only).
    struct Edits {
        std::array<Edited, kEditsKept> addresses{};
        int count = 0;
        bool any() const { return count > 0; }
    };

    // Fingerprints of the pieces' data (0: not known), to tell a document's pieces that are the
    // editor's initial data.
    struct Images {
        std::array<std::uint64_t, kGlobalPieces> global{};
        std::uint64_t voice = 0;
        std::uint64_t common = 0;
        std::array<std::uint64_t, kParts> parts{};
        std::array<std::array<std::uint64_t, kMostSlots>, kBankCount> slotImages{};
        // Which mode's own pieces are known (the current voice; the multi's common settings and
        // parts), and whether any are.
        bool voiceKnown = false;
        bool multiKnown = false;
        bool valid = false;
    };

    // Fingerprints of every value of the current multi, as its runs carry them: the multi's run
    // (the common settings, and each part's settings and arpeggio) and each part's voice (its
    // elements too). What a command changed of the multi.
    struct MultiImages {
        std::uint64_t common = 0;
        std::array<std::uint64_t, kParts> partSettings{};
        std::array<std::uint64_t, kParts> voices{};
    };

    // What the editor holds of what a start would send, for the question.
    struct Report {
        Groups sent;
        // Of the groups sent, those the musician must allow first.
        Groups toConfirm;
        bool voiceMode = true;
        std::array<Holding, kGlobalPieces> global{};
        Holding voice = Holding::Initial;
        Holding multiCommon = Holding::Initial;
        std::array<Holding, kParts> parts{};
        // The banks sent, and what the editor holds of each bank: its own where every slot holds
        // the same, else the holding most of its slots hold.
        Banks banksSent;
        std::array<Holding, kBankCount> banks{};
        // How many slots of each bank hold the musician's or the instrument's own (the others
        // hold initial data).
        std::array<int, kBankCount> ownSlots{};
        // The musician's edits of each piece (Piece), and the names of the first few (filled in
        // by the memory API, which knows the model's nodes).
        std::array<Edits, kPieceCount> edits{};
        std::array<std::vector<std::string>, kPieceCount> editNames;
        // The mixing voices of the current multi that its send carries (the editor knows and
        // holds them); the others stay as they are on the instrument.
        Parts mixingVoicesSent;
        // Pieces of the global settings that hold initial data beside values a transfer that
        // failed brought from the instrument.
        GlobalPieces partlyInstruments;
        // The pieces (Piece: the current voice, the parts) that play a voice the musician chose
        // of which the editor holds its placeholder (so they hold the editor's initial data), and
        // what their own settings hold beside that voice.
        std::bitset<kPieceCount> placeholderVoices;
        std::array<Holding, kPieceCount> settings{};
    };

    // A new document: the editor holds nothing of the musician's again; images are the pieces'
    // fingerprints as the editor's initial data has them.
    void forget(const Images& initial);
    void forget() { forget(Images{}); }
    // The editor's initial data of a mode, as a new document's first change into it gives them
    // (the pieces of that mode only).
    void initialDataOf(const Images& initial);
    // A document was opened or the host's state restored, the pieces' data now as images gives
    // them: a piece whose data equals the editor's initial data is that, every other is the
    // musician's; the mixing voices it holds are known.
    void documentLoaded(const Images& now);
    // The musician edited a parameter of a piece: one of the global settings (GlobalPiece), a
    // part (0 to 15) or the current multi's common settings (kMultiCommon) in the mode given.
    void globalEdited(int piece, Edited address);
    void currentEdited(bool voiceMode, int part, Edited address);
    // The musician set or cleared favourite marks.
    void favouritesEdited();
    // The musician stored, dropped or imported a voice into this slot of a user bank (VoiceBank
    // numbering: US1 to US3 and UD; other banks change nothing). A voice copied from a slot of
    // the editor's own user banks holds what its source held: a copy of the editor's initial
    // data is still that.
    void slotStored(int voiceBank, int number, Holding holding = Holding::Musicians);
    // What a slot of a user bank holds (VoiceBank numbering); the editor's initial data for a
    // preset voice (the editor's stand-ins), the musician's for a mixing voice or a slot past its
    // bank.
    Holding slotHolding(int voiceBank, int number) const;
    // A part (0 to 15; in voice mode the current voice) now plays the voice of this slot (VoiceBank
    // numbering) as the editor's library holds it: its voice is of the slot's origin. The part
    // holds the farther from the musician's of that and of what it held (its settings stay what
    // they were): given a slot of the editor's initial data it holds that, the musician's choice
    // of a placeholder (what its settings held is kept for the question), and a part of initial
    // data stays so whatever slot it plays. A voice of the instrument's or the musician's given
    // in place of a placeholder chosen so leaves the part what its settings held, or the slot's
    // if farther. The preset banks' voices are the editor's initial data; a voice of another
    // bank (the mixing voices) changes nothing.
    void partPlaysSlot(bool voiceMode, int part, int voiceBank, int number);
    // What a part (0 to 15; in voice mode the current voice) holds, with the musician's choice
    // of a placeholder voice and what its settings held beside it: taken before a voice pick
    // that may be taken back, and given back with the part's data when it is.
    struct PartHolding {
        Holding holding = Holding::Initial;
        bool placeholderVoice = false;
        Holding settings = Holding::Initial;
    };
    PartHolding partHolding(bool voiceMode, int part) const;
    void givePartBack(bool voiceMode, int part, const PartHolding& held);
    // The instrument stored a part's voice (in voice mode the current voice) into this slot, and
    // the editor its own voice of the part likewise: the slot holds what the part holds.
    void slotStoredFromPart(bool voiceMode, int part, int voiceBank, int number);
    // Whether a slot's content (its fingerprint) is what the editor's initial data holds in that
    // slot (VoiceBank numbering): a copy of it taken before the slot changed is still that.
    bool holdsInitialContent(int voiceBank, int number, std::uint64_t content) const;
    // Whether a voice's content is what the editor's initial data holds in any user slot: one of
    // its placeholders, wherever it is put.
    bool isInitialSlotContent(std::uint64_t content) const;
    // The current multi became one of the editor's preset multis, its own stand-ins made from
    // initial values: its common settings and parts hold the editor's initial data.
    void presetMultiChosen();
    // A run ended complete with this scope, in the mode given; with the current multi received,
    // its mixing voices are known.
    void runCompleted(const Scope& scope, bool voiceMode, bool multiReceived);
    // A synchronisation run with this scope holds the token from now on, or holds it no more.
    void runStarted(const Scope& scope);
    void runEnded();
    // A synchronisation run holds the token and moves neither the current voice nor the current
    // multi: what the instrument selects meanwhile is none of the run's answers.
    bool runLeavesCurrent() const;
    // This scope came whole from the instrument, in a run that may still fail.
    void receivedWhole(const Scope& scope, bool voiceMode);
    // A value the global parameters asked the instrument for (a controller assignment, or a
    // system setting) came and was taken into the model: its piece holds some of the
    // instrument's own. With the last system setting the queue asks for, every system setting of
    // multi mode has come; voice mode's have system blocks too, which the model takes only once
    // their transfer completes.
    void globalValueArrived(bool controller, bool lastSystemSetting, bool voiceMode);
    // A request of the current multi ended incomplete, keeping the instrument's common settings
    // (when commonKept) and these parts.
    void multiPartlyReceived(bool commonKept, Parts kept);
    // The musician stored this mixing voice (0 to 15) into the instrument.
    void mixingVoiceKnown(int part);
    // A transfer that failed could not give these parts back what the editor held.
    void partsLeftWithoutTheirData(Parts parts);

    // A fingerprint of bytes, going on from hash (FNV-1a).
    static constexpr std::uint64_t kFingerprintStart = 1469598103934665603ull;
    static std::uint64_t fingerprint(const unsigned char* bytes, std::size_t size,
                                     std::uint64_t hash = kFingerprintStart) {
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        return hash;
    }

    // What a start of the manager would send, and what the editor holds of it; heldMixingVoices
    // are the mixing voices the editor holds data of.
    Report report(const CSyncManager& manager, bool voiceMode, Parts heldMixingVoices) const;
    Report report(const CSyncManager& manager, bool voiceMode) const {
        return report(manager, voiceMode, Parts().set());
    }
    Groups toConfirm(const CSyncManager& manager, bool voiceMode) const {
        return report(manager, voiceMode).toConfirm;
    }
    bool knowsMixingVoice(int part) const;

    // The group of a manager's switch (0 to 7): the single user banks and the favourites of a
    // data synchronisation count with the voices.
    static Group groupOfSwitch(int index);
    // What the manager's enabled switches move, and what of it goes to the instrument.
    static Scope scopeOf(const CSyncManager& manager);
    // What one switch (0 to 7) moves.
    static Scope scopeOfSwitch(int index);
    static Scope scopeSentBy(const CSyncManager& manager);
    // The Piece of a part of the current multi, or of voice mode's voice.
    static constexpr std::size_t currentPieceIndex(bool voiceMode, int part) {
        return static_cast<std::size_t>(voiceMode ? VoicePiece : FirstPartPiece + part);
    }
    // The bank (Bank) of a voice bank (VoiceBank numbering); -1 for one of no group.
    static int bankOfVoiceBank(int voiceBank);
    // Whether a voice bank (VoiceBank numbering) is one of the preset banks, whose voices the
    // editor makes from initial values.
    static bool isPresetBank(int voiceBank);
    // Whether a slot (VoiceBank numbering) is one of a preset or a user bank's.
    static bool isVoiceSlot(int voiceBank, int number);

private:
    // Under the lock.
    void hold(const Scope& scope, bool voiceMode, Holding holding);
    void take(Holding& piece, Piece index, Holding holding);
    void edit(Piece piece, Edited address);
    void clearEdits(Piece piece) { edited[static_cast<std::size_t>(piece)] = Edits{}; }
    // What came of pieces in transfers that failed is forgotten (new data in every piece).
    void forgetArrivals();

    mutable std::mutex mutex;
    std::array<Holding, kGlobalPieces> global{};
    Holding voice = Holding::Initial;
    Holding multiCommon = Holding::Initial;
    std::array<Holding, kParts> parts{};
    std::array<std::array<Holding, kMostSlots>, kBankCount> slotHoldings{};
    std::array<Edits, kPieceCount> edited{};
    std::bitset<kMixingVoices> knownMixingVoices;
    // The pieces that play the musician's choice of a placeholder voice, and what their own
    // settings held when it was chosen.
    std::bitset<kPieceCount> placeholderVoices;
    std::array<Holding, kPieceCount> settingsHeld{};
    // The blocks of the global group (micro tunings, voice mode's system blocks) that arrive in a
    // transfer that fails are not kept in the model: they change no origin.
    // The global pieces of which some values came in a transfer that failed.
    GlobalPieces partlyArrived;
    Images initialImages;
    // Whether the synchronisation run under way moves the current voice or multi (none runs:
    // empty).
    std::optional<bool> runMovesCurrent;
};
