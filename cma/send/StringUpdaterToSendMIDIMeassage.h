#pragma once

#include "cma/send/SendingUpdaterCma.h"

#include <cstring>

namespace CMA_vst_rack_qx {

// Sends a name as one parameter change per character position of its spec interface: the
// character, or 0 beyond the end of the text, at the address of that position. A character
// outside seven bits is sent as a space, so that no status byte can enter a message. The rules
// of SendingUpdaterCma apply; while a bit of the bulk mask is set, the text goes to
// sendMessageToBulk instead.
class StringUpdaterToSendMIDIMeassage : public SendingUpdaterCma<char*, unsigned char> {
public:
    StringUpdaterToSendMIDIMeassage(Assistant* assistant, SendMessageBridge* bridge,
                                    MeassageSpecInterface<unsigned char>* spec,
                                    SysExMessageBuffer* sysExBuffer)
        : SendingUpdaterCma<char*, unsigned char>(assistant, bridge, spec, {}, nullptr,
                                                  sysExBuffer) {}

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    void execUpdate(Part* part, char* const& text, unsigned int index) override {
        execCharUpdate(part, text, index);
    }
    void execCharUpdate(Part* part, const char* text, unsigned int index) override {
        if (inBulk()) {
            sendMessageToBulk(part, text, index);
            return;
        }
        if (midiStepAllowed()) {
            sendMidiMessage(part, text, index);
        }
        if (editFlagStepAllowed()) {
            execEditFlag(part, index);
        }
    }

    virtual void sendMessageToBulk(Part*, const char*, unsigned int) {}
    virtual void sendMidiMessageIntroduction(Part*, unsigned char, unsigned int, unsigned char) {}
    virtual void sendMidiMessage(Part* part, const char* text, unsigned int) {
        if (spec == nullptr || sysExBuffer == nullptr || !assistant->checkDeviceId()) {
            return;
        }
        const unsigned int state = assistant->currentState();
        spec->init(part, state);
        if (!spec->isCommandToModeExists(state)) {
            return;
        }
        const unsigned int positions = spec->parameterSum();
        const std::size_t length = text != nullptr ? strnlen(text, positions) : 0;
        for (unsigned int c = 0; c < positions; ++c) {
            unsigned char character = c < length ? static_cast<unsigned char>(text[c]) : 0;
            if (character >= 0x80) {
                character = ' ';
            }
            if (spec->address(state, c) == nullptr) {
                continue;
            }
            sendMidiMessageIntroduction(part, character, c, parameterChangeStatus());
            buildParameterChange(state, c, spec->convertValue(part, state, c, character));
            handOver();
        }
    }
    virtual void execEditFlag(Part*, unsigned int) {}
};

} // namespace CMA_vst_rack_qx
