#pragma once

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

class Assistant;
class SendMessageBridge;
class SysExMessageBuffer;

// The part (0 to 15) whose voice model holds part; 0 for a part outside a voice model.
unsigned int voicePartNumber(ModelSrv_vst_rack_qx::ModelPart* part);

// Ahead of a voice parameter change in the multi state, tells the instrument which part's voice
// the change is for: F0 43 kindAndDevice 7F 03 0D 00 00 p F7, p the part of the voice holding
// part, built in buffer and handed to bridge as a common message. Nothing in any other state, or
// without a bridge or buffer. The buffer is free again when this returns.
void sendVoicePartSetControl(Assistant* assistant, SendMessageBridge* bridge,
                             SysExMessageBuffer* buffer, ModelSrv_vst_rack_qx::ModelPart* part,
                             unsigned char kindAndDevice);

} // namespace CMA_vst_rack_qx
