#pragma once

#include <array>
#include <bitset>
#include <mutex>

class CSyncManager;

// What the editor holds of each group of a synchronisation, piece by piece, so that no
// synchronisation replaces the instrument's contents with the editor's placeholders unasked, and
// so that the question a start asks first can say what would go.
//
// The pieces: the global settings; the current voice of voice mode; the current multi's common
// settings and each of its sixteen parts; each user bank and the preset voices' favourite marks.
// Each holds one of:
// - Initial: the editor's initial data (a new editor or document);
// - Instruments: the instrument's own, arrived whole in a transfer that did not complete;
// - Musicians: the musician's: a document opened or saved, an edit of that piece, or a complete
//   run of it in either direction (editor and instrument then hold the same);
// - WithoutData: a part that a failed transfer could not give back what the editor held (it
//   plays a voice of the editor's library).
// An edit holds only what it changed: a part's edit that part of the current voice or multi, a
// setting of the multi as a whole its common settings, a system setting the global settings, a
// stored, renamed or imported user voice or a favourite mark every user bank and the
// favourites. What a transfer writes into the model is no edit, and the instrument's basic data
// that every automatic run takes belong to no group. An open document holds every piece but the
// parts without their data.
//
// A start asks the musician before it sends a group of which a piece holds the editor's initial
// data or lacks its data; the musician's pieces and the instrument's own go back without a loss.
// A mixing voice of the current multi is sent only once the editor knows its content: from a
// document, from the instrument, or because the musician stored it; an unknown one is left on
// the instrument as it is (an empty dump would delete it).
//
// Read on the Qt thread by the managers and dialogs; told of edits and transfers from the
// threads they run on (each operation holds the object's own lock).
class SyncConsent {
public:
    // The groups of a synchronisation, as its switches name them.
    enum Group { Global = 0, Current = 1, Voices = 2, kGroupCount = 3 };
    using Groups = std::bitset<kGroupCount>;
    static constexpr int kParts = 16;
    static constexpr int kMixingVoices = 16;
    using Parts = std::bitset<kParts>;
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
    // A part's edit names it (0 to 15: the part of the current multi; in voice mode, 0 the
    // current voice); this names the current multi's common settings.
    static constexpr int kMultiCommon = -1;

    enum class Holding { Initial, Instruments, Musicians, WithoutData };
    // Whether sending a piece that holds this loses the instrument's own.
    static bool mustAsk(Holding holding) {
        return holding == Holding::Initial || holding == Holding::WithoutData;
    }

    // What a run moves, or a start would send: the global settings, the current voice or multi,
    // and the banks of the voices group.
    struct Scope {
        bool global = false;
        bool current = false;
        Banks banks;
        Groups groups() const;
    };

    // What the editor holds of what a start would send, for the question.
    struct Report {
        Groups sent;
        // Of the groups sent, those the musician must allow first.
        Groups toConfirm;
        bool voiceMode = true;
        Holding global = Holding::Initial;
        Holding voice = Holding::Initial;
        Holding multiCommon = Holding::Initial;
        std::array<Holding, kParts> parts{};
        // The banks sent, and what the editor holds of each bank.
        Banks banksSent;
        std::array<Holding, kBankCount> banks{};
    };

    // A document was opened or loaded from the host: every piece, and every mixing voice it
    // holds or really lacks.
    void documentLoaded();
    // The musician edited a system setting.
    void globalEdited();
    // The musician edited a part (0 to 15), or the current multi's common settings
    // (kMultiCommon), in the mode given.
    void currentEdited(bool voiceMode, int part);
    // The musician stored, renamed or imported a user voice, or set a favourite mark.
    void voicesEdited();
    // A run ended complete with this scope, in the mode given; with the current multi received,
    // its mixing voices are known.
    void runCompleted(const Scope& scope, bool voiceMode, bool multiReceived);
    // This scope came whole from the instrument, in a run that may still fail.
    void receivedWhole(const Scope& scope, bool voiceMode);
    // A request of the current multi ended incomplete, keeping the instrument's common settings
    // (when commonKept) and these parts.
    void multiPartlyReceived(bool commonKept, Parts kept);
    // The musician stored this mixing voice (0 to 15) into the instrument.
    void mixingVoiceKnown(int part);
    // A transfer that failed could not give these parts back what the editor held.
    void partsLeftWithoutTheirData(Parts parts);
    // A new document: the editor holds nothing of the musician's again.
    void forget();

    // What a start of the manager would send, and what the editor holds of it.
    Report report(const CSyncManager& manager, bool documentOpen, bool voiceMode) const;
    Groups toConfirm(const CSyncManager& manager, bool documentOpen, bool voiceMode) const {
        return report(manager, documentOpen, voiceMode).toConfirm;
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

private:
    // Under the lock.
    void hold(const Scope& scope, bool voiceMode, Holding holding);

    mutable std::mutex mutex;
    Holding global = Holding::Initial;
    Holding voice = Holding::Initial;
    Holding multiCommon = Holding::Initial;
    std::array<Holding, kParts> parts{};
    std::array<Holding, kBankCount> banks{};
    std::bitset<kMixingVoices> knownMixingVoices;
};
