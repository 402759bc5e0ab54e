#pragma once

#include "cma/assistant/ActionStatus.h"
#include "cma/send/UpdaterToSendMIDIMeassage.h"
#include "cma/send/system/SystemEditFlagUpdater.h"

namespace CMA_vst_rack_qx {

// Sends a settings block of the system that the tone generator does not take (quick setup,
// sequencer) as parameter changes only; nothing while a tone-generator bulk of a voice or a
// waveform is collected.
class SystemMidiConvertUpdater
    : public SystemEditFlagUpdater<UpdaterToSendMIDIMeassage<unsigned char>> {
public:
    SystemMidiConvertUpdater(Assistant* assistant, MeassageSpecInterface<unsigned char>* spec,
                             SysExMessageBuffer* sysExBuffer)
        : SystemEditFlagUpdater(assistant, assistant->getSendMessageBridge(), spec, sysExBuffer) {
        bulkMask = ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;
    }
};

} // namespace CMA_vst_rack_qx
