#pragma once

#include "cma/assistant/ActionStatus.h"
#include "cma/send/StringUpdaterToSendMIDIMeassage.h"
#include "cma/send/system/SystemEditFlagUpdater.h"

namespace CMA_vst_rack_qx {

// Sends a name of the system settings (a micro tuning's or a quick setup's) character by
// character at the addresses of its spec interface; nothing while a tone-generator bulk of a
// voice or a waveform is collected.
class SystemNameConvertUpdater : public SystemEditFlagUpdater<StringUpdaterToSendMIDIMeassage> {
public:
    SystemNameConvertUpdater(Assistant* assistant, MeassageSpecInterface<unsigned char>* spec,
                             SysExMessageBuffer* sysExBuffer)
        : SystemEditFlagUpdater(assistant, assistant->getSendMessageBridge(), spec, sysExBuffer) {
        bulkMask = ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;
    }
};

} // namespace CMA_vst_rack_qx
