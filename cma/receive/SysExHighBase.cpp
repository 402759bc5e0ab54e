/*
 * Tests the state first and looks up the mid byte only when that passes, so a refused message
 * leaves the remembered position as it was. The full address travels on, because a child node
 * still reads address[2].
 */
#include "cma/receive/SysExHighBase.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int SysExHighBase::parameterChange(Assistant* assistant, const std::uint8_t* address,
                                   const std::uint8_t* data) {
    // Any refusal leaves as 25: a drum message for a part holding a normal voice gets 26 from
    // checkVoiceType, but the caller sees 25.
    if (checkState(assistant) != ReceiveResult_Handled) {
        return ReceiveResult_RefusedState;
    }
    // The end byte is not tested here; SysExMidBase does that one level down, so a handler placed
    // directly under this dispatcher is called without that test.
    MIDIBase* child = find(address[1]);
    if (child == nullptr) {
        return ReceiveResult_NoHandler;
    }
    return child->parameterChange(assistant, address, data);
}

int SysExHighBase::request(Assistant* assistant, const std::uint8_t* address) {
    if (checkState(assistant) != ReceiveResult_Handled) {
        return ReceiveResult_RefusedState;
    }
    MIDIBase* child = find(address[1]);
    if (child == nullptr) {
        return ReceiveResult_NoHandler;
    }
    return child->request(assistant, address);
}

int SysExHighBase::checkVoiceType(Assistant* assistant, std::uint8_t type) {
    if (!assistant->isStateVoice() && !assistant->isStateMulti()) {
        return ReceiveResult_RefusedState;
    }
    // Without a model set there is no voice to test: the message is not valid now.
    const unsigned char held = voiceTypeOfMultiPart(assistant, getPartSetControl(assistant));
    if (held == VoiceType_Unknown) {
        return ReceiveResult_RefusedState;
    }
    return held == type ? ReceiveResult_Handled : ReceiveResult_OtherVoiceType;
}

} // namespace CMA_vst_rack_qx
