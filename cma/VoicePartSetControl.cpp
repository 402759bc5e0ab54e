/*
 * Announces the part of a model block's voice in a MIDI common message, which is sent in the multi
 * state and dropped in the others. The shared message buffer is filled in order: header, one data
 * byte, then finish, before the bridge gets it.
 */
#include "cma/VoicePartSetControl.h"

#include "cma/Assistant.h"
#include "cma/SendMessageBridge.h"
#include "cma/SysExConstants.h"
#include "cma/SysExMessageBuffer.h"
#include "cma/VoiceParameterModel.h"
#include "cma/VoiceTypeLookup.h"

namespace CMA_vst_rack_qx {
namespace {

constexpr unsigned char kPartSetControlAddress[3] = {0x0D, 0x00, 0x00};

} // namespace

// A block without a voice model answers 0, which a caller can't tell from part index 0.
unsigned int voicePartNumber(ModelSrv_vst_rack_qx::ModelPart* part) {
    VoiceParameterModel* voice = voiceModelOf(part);
    return voice != nullptr ? voice->getPartIndex() : 0;
}

void sendVoicePartSetControl(Assistant* assistant, SendMessageBridge* bridge,
                             SysExMessageBuffer* buffer, ModelSrv_vst_rack_qx::ModelPart* part,
                             unsigned char kindAndDevice) {
    if (assistant == nullptr || bridge == nullptr || buffer == nullptr ||
        !assistant->isStateMulti()) {
        return;
    }
    buffer->setHeader(kindAndDevice, kPartSetControlAddress[0], kPartSetControlAddress[1],
                      kPartSetControlAddress[2]);
    // The mask keeps the part a 7-bit MIDI data byte: 5 stays 5, 130 would become 2.
    buffer->setData(static_cast<unsigned char>(voicePartNumber(part) & 0x7F));
    buffer->finish(kMidiCommonMessage);
    bridge->sendMIDICommonMessage(*buffer);
}

} // namespace CMA_vst_rack_qx
