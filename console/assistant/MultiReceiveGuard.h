#pragma once

#include "console/compare/ImageSets.h"
#include "console/midi/J5VEditorMidiAddress.h"

#include <array>
#include <bitset>

class J5VIMemAPI_vst_rack_qx;

// What the editor held of each part while the current multi comes from the instrument. The
// multi's run, stored whole, makes every part play the voice its settings select from the
// editor's library until the part's own run arrives. A transfer that ends before every part's
// run arrived whole puts back every part from the first one that did not, as the editor held it
// (its settings, arpeggio, voice, the voice's compare base and edit flag); the parts before it
// arrived whole and keep the instrument's data. So a failed synchronisation leaves no part with
// a library voice, whatever order the parts' answers came in.
//
// Used under the memory API's lock, on the threads that step a transfer and take its answers.
class MultiReceiveGuard {
public:
    // A request for the current multi goes out: what the editor holds now is kept.
    void hold(J5VIMemAPI_vst_rack_qx& api);
    // An answer ended whole at end (the multi's footer, a part's footer).
    void arrived(const J5VEditorMidi_vst_rack_qx::Address& end);
    // What the end of a transfer left: the instrument's multi stored (its common settings
    // kept), the parts that kept the instrument's data, and the parts that could not be put
    // back (their images would not take).
    struct Outcome {
        bool multiKept = false;
        std::bitset<ImageSets::kPartCount> kept;
        std::bitset<ImageSets::kPartCount> lost;
    };
    // The transfer is over, complete or not: the parts from the first that did not arrive are
    // put back, and nothing is held any more.
    Outcome end(J5VIMemAPI_vst_rack_qx& api);
    bool isHolding() const { return holding; }

private:
    std::array<ImageSets::PartSet, ImageSets::kPartCount> held;
    std::bitset<ImageSets::kPartCount> partsArrived;
    bool holding = false;
    bool multiStored = false;
};
