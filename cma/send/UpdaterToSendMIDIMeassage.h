#pragma once

#include "cma/send/SendingUpdaterCma.h"

namespace CMA_vst_rack_qx {

// A transmitting updater without tone-generator commands: a change becomes the parameter
// change of the current state and marks the edited state, under the rules of
// SendingUpdaterCma; while a bit of the bulk mask is set it goes to sendMessageToBulk instead.
template <typename T> class UpdaterToSendMIDIMeassage : public SendingUpdaterCma<T> {
public:
    UpdaterToSendMIDIMeassage(Assistant* assistant, SendMessageBridge* bridge,
                              MeassageSpecInterface<T>* spec, SysExMessageBuffer* sysExBuffer)
        : SendingUpdaterCma<T>(assistant, bridge, spec, {}, nullptr, sysExBuffer) {}

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    void execUpdate(Part* part, const T& value, unsigned int index) override {
        if (this->inBulk()) {
            sendMessageToBulk(part, value, index);
            return;
        }
        sendMessageToNormal(part, value, index);
    }

    // The MIDI and edit-flag steps of the send decision, without the bulk test.
    void sendMessageToNormal(Part* part, const T& value, unsigned int index) {
        if (this->midiStepAllowed()) {
            sendMidiMessage(part, value, index);
        }
        if (this->editFlagStepAllowed()) {
            execEditFlag(part, index);
        }
    }

    virtual void sendMessageToBulk(Part*, const T&, unsigned int) {}
    virtual void sendMidiMessageIntroduction(Part*, T, unsigned int, unsigned char) {}
    virtual void sendMidiMessage(Part* part, T value, unsigned int index) {
        unsigned int state = 0;
        if (!this->lookUp(part, index, state)) {
            return;
        }
        sendMidiMessageIntroduction(part, value, index, this->parameterChangeStatus());
        this->buildParameterChange(state, index,
                                   this->spec->convertValue(part, state, index, value));
        this->handOver();
    }
    virtual void execEditFlag(Part*, unsigned int) {}
};

} // namespace CMA_vst_rack_qx
