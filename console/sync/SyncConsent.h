#pragma once

#include <bitset>

class CSyncManager;

// What the editor holds of the musician's, so that no synchronisation replaces the instrument's
// contents with the editor's placeholders unasked.
//
// The editor holds something of a group once a document was opened or loaded from the host,
// once the musician edited, or once the group came whole from the instrument (or went to it at
// the musician's word) in a complete run, since the editor started or since a new document.
// A start that would send a group the editor holds nothing of asks the musician first, naming
// the group. A mixing voice of the current multi is sent only once the editor knows its
// content: from a document, from the instrument, or because the musician stored it; an unknown
// one is left on the instrument as it is (an empty dump would delete it).
//
// Lives on the Qt thread, as the managers and dialogs that use it.
class SyncConsent {
public:
    // The groups of a synchronisation, as its switches name them.
    enum Group { Global = 0, Current = 1, Voices = 2, kGroupCount = 3 };
    using Groups = std::bitset<kGroupCount>;
    static constexpr int kMixingVoices = 16;

    // A document was opened or loaded from the host: every group, and every mixing voice it
    // holds or really lacks.
    void documentLoaded();
    // The musician edited something.
    void edited();
    // A run ended complete with these groups; with the current multi received, its mixing
    // voices are known.
    void runCompleted(Groups groups, bool multiReceived);
    // The musician stored this mixing voice (0 to 15) into the instrument.
    void mixingVoiceKnown(int part);
    // A new document: the editor holds nothing of the musician's again.
    void forget();

    Groups held() const { return heldGroups; }
    bool knowsMixingVoice(int part) const;

    // The group of a manager's switch (0 to 7): the single user banks and the favourites of a
    // data synchronisation count with the voices.
    static Group groupOfSwitch(int index);
    // The groups the manager's switches send to the instrument.
    static Groups groupsSentBy(const CSyncManager& manager);
    // The groups enabled at all.
    static Groups groupsOf(const CSyncManager& manager);
    // Of what the manager would send, what the musician must allow first: nothing when a
    // document is open or the document is edited, else the groups sent that are not held.
    Groups toConfirm(const CSyncManager& manager, bool documentOpen, bool editedNow) const;

private:
    Groups heldGroups;
    std::bitset<kMixingVoices> knownMixingVoices;
};
