#pragma once

#include "cma/MasterAndAudioPartSysExTables.h"
#include "cma/ParentNodeIndex.h"
#include "cma/SystemEditFlagUpdater.h"
#include "cma/UpdaterToSendMeassage.h"
#include "cma/VoiceStateTgUpdater.h"

namespace CMA_vst_rack_qx {

// Sends an audio-input part of the system settings: parameter changes in every state, with
// 0x40 + the audio-input part in the middle byte; tone-generator commands (0xF0000300 | the
// audio-input part) in the voice state only.
class SystemAudioInputPartParam8ConvertUpdater
    : public VoiceStateTgUpdater<SystemEditFlagUpdater<UpdaterToSendMeassage<unsigned char, 8>>,
                                 unsigned char> {
public:
    SystemAudioInputPartParam8ConvertUpdater(Assistant* assistant,
                                             MeassageSpecInterface<unsigned char>* spec,
                                             TGInterfaceBuffer* tgBuffer,
                                             SysExMessageBuffer* sysExBuffer)
        : VoiceStateTgUpdater(assistant, assistant->getSendMessageBridge(), spec,
                              tgiMultiADPartParam8Table, tgBuffer, sysExBuffer) {}

protected:
    // The audio-input part: the id of the changed block's node.
    std::uint32_t tgCommandOption(Part* part) override { return parentNodeIndex(part); }
};

} // namespace CMA_vst_rack_qx
