#pragma once

#include <bitset>
#include <mutex>

class CSyncManager;

// What the editor holds of the musician's, so that no synchronisation replaces the instrument's
// contents with the editor's placeholders unasked.
//
// The editor holds something of a group once a document was opened or loaded from the host,
// once the musician edited, or once the group came whole from the instrument (or went to it at
// the musician's word) in a complete run, since the editor started or since a new document. What
// a transfer writes into the model is no edit of the musician's: a run that failed holds nothing,
// and the instrument's basic data that every automatic run takes hold no group. The current
// group is held part by part as well: a part that a failed transfer left without what the editor
// held (playing a voice of the editor's library) is not held until the musician edits its voice,
// a document is loaded or the current group completes again. A start that would send a group the
// editor does not hold asks the musician first, naming the group. A mixing voice of the current
// multi is sent only once the editor knows its content: from a document, from the instrument, or
// because the musician stored it; an unknown one is left on the instrument as it is (an empty
// dump would delete it).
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

    // A document was opened or loaded from the host: every group and part, and every mixing
    // voice it holds or really lacks.
    void documentLoaded();
    // The musician edited something: every group; with a part (0 to 15), also that part's
    // voice.
    void edited(int part = -1);
    // A run ended complete with these groups; with the current multi received, its mixing
    // voices are known.
    void runCompleted(Groups groups, bool multiReceived);
    // The musician stored this mixing voice (0 to 15) into the instrument.
    void mixingVoiceKnown(int part);
    // A transfer that failed could not give these parts back what the editor held.
    void partsLeftWithoutTheirData(Parts parts);
    // A new document: the editor holds nothing of the musician's again.
    void forget();

    // The groups held: the current group only while every part is.
    Groups held() const;
    bool knowsMixingVoice(int part) const;

    // The group of a manager's switch (0 to 7): the single user banks and the favourites of a
    // data synchronisation count with the voices.
    static Group groupOfSwitch(int index);
    // The groups the manager's switches send to the instrument.
    static Groups groupsSentBy(const CSyncManager& manager);
    // The groups enabled at all.
    static Groups groupsOf(const CSyncManager& manager);
    // Of what the manager would send, what the musician must allow first: the groups sent that
    // are not held, an open document holding every group but the parts without their data.
    Groups toConfirm(const CSyncManager& manager, bool documentOpen) const;

private:
    // Under the lock.
    Groups heldGroupsNow(bool documentOpen) const;

    mutable std::mutex mutex;
    Groups heldGroups;
    Parts partsWithoutData;
    std::bitset<kMixingVoices> knownMixingVoices;
};
