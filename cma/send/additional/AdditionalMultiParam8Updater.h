#pragma once

#include "cma/send/additional/AdditionalUpdaterToSendMIDIMessage.h"

namespace CMA_vst_rack_qx {

// The additional "multi" block: the selected part, the multi's edit state, store-compare flag and
// solo.
// - "Current Select Part" goes out (64 03 00); while solo is on, the solo follows it.
// - "Solo Switch": the part switches of the parts heard in the current state (the first part in
//   the voice state, all sixteen in the multi and demo states) are re-sent as derived changes,
//   so the part transmitter works out solo and mutes; then 64 01 00 carries solo, part.
// - "Mode Edit/Compare" from edited to comparing enters compare mode (in the multi and demo
//   states the instrument is told, 0A 00 02 01; in every state the multi, the sixteen voices and
//   the arpeggio stop taking incoming values), back to edited leaves it in reverse order. The
//   transition is judged against the last value seen, 0 at start.
// - "Store Compare Flag": each change is sent as 0A 00 02 with the flag.
// Parameter changes follow the framework's origin and reflect rules, and go out during a
// tone-generator bulk as well.
class AdditionalMultiParam8Updater final : public AdditionalUpdaterToSendMIDIMessage {
public:
    using AdditionalUpdaterToSendMIDIMessage::AdditionalUpdaterToSendMIDIMessage;

protected:
    void execUpdate(Part* block, const unsigned char& value, unsigned int index) override;

private:
    void updateToCurrentSelectPart(Part* block, unsigned char value);
    void updateToModeEditCompare(unsigned char value);
    void updateToStoreCompareFlag(unsigned char value);
    void updateToSoloSwitch(Part* block, unsigned char solo);
    // Every model the multi comparison must leave alone takes incoming values (on) or not.
    void enableComparedModels(bool on);

    unsigned char lastMode_ = 0;
    unsigned char lastStoreCompareFlag_ = 0;
};

} // namespace CMA_vst_rack_qx
