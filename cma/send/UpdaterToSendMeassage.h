#pragma once

#include "cma/send/SendingUpdaterCma.h"

namespace CMA_vst_rack_qx {

// The transmitting updater of a block of N parameters of type T: every change becomes the
// tone-generator command of the parameter's code and the parameter change of the current state,
// and marks the edited state, each step under the rules of SendingUpdaterCma. Block converters
// derive from it and override the steps.
template <typename T, unsigned int N> class UpdaterToSendMeassage : public SendingUpdaterCma<T> {
public:
    using SendingUpdaterCma<T>::SendingUpdaterCma;

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    void execUpdate(Part* part, const T& value, unsigned int index) override {
        sendMessageToNormal(part, value, index);
    }

    virtual void sendMessageToBulk(Part*, const T&, unsigned int) {}
    // Appends the parameter's tone-generator entry (its code, the value in the data bytes) and
    // answers whether it did.
    virtual bool drawUpTgIParameterCode(Part*, T value, unsigned int index) {
        const unsigned char* code = this->tgiTable.code(index);
        if (code == nullptr || this->tgBuffer == nullptr) {
            return false;
        }
        this->tgBuffer->addParameInterface(code, value);
        return true;
    }
    virtual void sendTgInterface(Part* part, T value, unsigned int index) {
        if (this->tgiTable.code(index) == nullptr || this->tgBuffer == nullptr) {
            return;
        }
        if (drawUpTgIParameterCode(part, value, index)) {
            this->sendTgEntries(this->tgiTable.command | tgCommandOption(part));
        }
    }
    virtual void sendMidiMessage(Part* part, T value, unsigned int index) {
        sendParameterChange(part, value, index, false);
    }
    // Bits OR-ed into the tone-generator category command (a part or unit number).
    virtual std::uint32_t tgCommandOption(Part*) { return 0; }
    // Marks the edited state of the block's owner; nothing by default.
    virtual void execEditFlag(Part*, unsigned int) {}
    // Runs before a parameter change is built (the updaters that use it override it).
    virtual void sendMidiMessageIntroduction(Part*, T, unsigned int, unsigned char) {}

    void sendMessageToNormal(Part* part, const T& value, unsigned int index) {
        if (this->tgStepAllowed()) {
            sendTgInterface(part, value, index);
        }
        if (this->midiStepAllowed()) {
            sendMidiMessage(part, value, index);
        }
        if (this->editFlagStepAllowed()) {
            execEditFlag(part, index);
        }
    }

    void sendParameterChange(Part* part, T value, unsigned int index, bool introduce) {
        unsigned int state = 0;
        if (!this->lookUp(part, index, state)) {
            return;
        }
        if (introduce) {
            sendMidiMessageIntroduction(part, value, index, this->parameterChangeStatus());
        }
        this->buildParameterChange(state, index,
                                   this->spec->convertValue(part, state, index, value));
        this->handOver();
    }
};

} // namespace CMA_vst_rack_qx
