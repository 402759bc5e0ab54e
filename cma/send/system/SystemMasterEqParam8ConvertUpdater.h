#pragma once

#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/system/SystemEditFlagUpdater.h"
#include "cma/send/system/VoiceStateTgUpdater.h"

namespace CMA_vst_rack_qx {

// Sends the system's master EQ, which the voice state uses: parameter changes and
// tone-generator commands in the voice state only.
class SystemMasterEqParam8ConvertUpdater
    : public VoiceStateTgUpdater<SystemEditFlagUpdater<UpdaterToSendMeassage<unsigned char, 18>>,
                                 unsigned char> {
public:
    SystemMasterEqParam8ConvertUpdater(Assistant* assistant,
                                       MeassageSpecInterface<unsigned char>* spec,
                                       TGInterfaceBuffer* tgBuffer, SysExMessageBuffer* sysExBuffer)
        : VoiceStateTgUpdater(assistant, assistant->getSendMessageBridge(), spec,
                              tgiMasterEqParam8Table, tgBuffer, sysExBuffer) {}
};

} // namespace CMA_vst_rack_qx
