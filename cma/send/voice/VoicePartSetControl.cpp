/*
 * Sends the message that names the part a following voice change is meant for, with the part
 * number looked up through the voice model holding the block.
 */
#include "cma/send/voice/VoicePartSetControl.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/send/SendMessageBridge.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/sysex/SysExMessageBuffer.h"

namespace CMA_vst_rack_qx {
namespace {

constexpr unsigned char kPartSetControlAddress[3] = {0x0D, 0x00, 0x00};

} // namespace

unsigned int voicePartNumber(ModelSrv_vst_rack_qx::ModelPart* part) {
    VoiceParameterModel* voice = voiceModelOf(part);
    return voice != nullptr ? voice->getPartIndex() : 0;
}

void sendVoicePartSetControl(Assistant* assistant, SendMessageBridge* bridge,
                             SysExMessageBuffer* buffer, ModelSrv_vst_rack_qx::ModelPart* part,
                             unsigned char kindAndDevice) {
    // The state is tested last, after the null check on the assistant it is read from.
    if (assistant == nullptr || bridge == nullptr || buffer == nullptr ||
        !assistant->isStateMulti()) {
        return;
    }
    buffer->setHeader(kindAndDevice, kPartSetControlAddress[0], kPartSetControlAddress[1],
                      kPartSetControlAddress[2]);
    // A MIDI data byte has seven bits, hence the mask; part 15 goes out as 0F.
    buffer->setData(static_cast<unsigned char>(voicePartNumber(part) & 0x7F));
    buffer->finish(kMidiCommonMessage);
    bridge->sendMIDICommonMessage(*buffer);
}

} // namespace CMA_vst_rack_qx
