#pragma once

#include "cma/send/additional/AdditionalUpdaterToSendMIDIMessage.h"

namespace CMA_vst_rack_qx {

// A part's two assignable function switches (the additional "asgnSw" part blocks; one updater
// serves all sixteen, the part being the block's node index): a change of either sends both,
// 70 05 00 with (Switch1 + 2 x Switch2), part, under the framework's origin and reflect rules;
// nothing during a tone-generator bulk.
class AdditionalAsgnSwParam8Updater final : public AdditionalUpdaterToSendMIDIMessage {
public:
    using AdditionalUpdaterToSendMIDIMessage::AdditionalUpdaterToSendMIDIMessage;

protected:
    void execUpdate(Part* block, const unsigned char& value, unsigned int index) override;
};

} // namespace CMA_vst_rack_qx
