#pragma once

#include "cma/send/additional/AdditionalUpdaterToSendMIDIMessage.h"

namespace CMA_vst_rack_qx {

// A part's "Mute Switch" (the additional "multi" part blocks; one updater serves all sixteen,
// the part being the block's node index): the part's switch is re-sent as a derived change, so
// the part transmitter works out the mute (a part beyond the multi's parts is not re-sent), then
// 64 00 00 carries mute, part under the framework's origin and reflect rules, during a
// tone-generator bulk as well.
class AdditionalMultiPartParam8Updater final : public AdditionalUpdaterToSendMIDIMessage {
public:
    using AdditionalUpdaterToSendMIDIMessage::AdditionalUpdaterToSendMIDIMessage;

protected:
    void execUpdate(Part* block, const unsigned char& value, unsigned int index) override;

private:
    void updateToMuteSwitch(Part* block, unsigned char mute);
};

} // namespace CMA_vst_rack_qx
