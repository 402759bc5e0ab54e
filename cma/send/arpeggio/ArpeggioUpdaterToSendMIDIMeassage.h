#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/send/EditFlagSetters.h"
#include "cma/send/UpdaterToSendMIDIMeassage.h"

namespace CMA_vst_rack_qx {

// The arpeggio blocks' transmitting updater: the MIDI-only flow, and an edit marks the voice
// of the first part in the voice state (where the edited voice's arpeggio is the one heard) and
// the multi in every other state.
template <typename T>
class ArpeggioUpdaterToSendMIDIMeassage : public UpdaterToSendMIDIMeassage<T> {
public:
    using UpdaterToSendMIDIMeassage<T>::UpdaterToSendMIDIMeassage;

protected:
    void execEditFlag(ModelSrv_vst_rack_qx::ModelPart*, unsigned int) override {
        if (this->assistant->isStateVoice()) {
            setVoicePartEditFlag(this->assistant, 0);
        } else {
            setMultiEditFlag(this->assistant);
        }
    }
};

} // namespace CMA_vst_rack_qx
