#pragma once

#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/system/SystemEditFlagUpdater.h"
#include "cma/send/system/VoiceStateTgUpdater.h"

namespace CMA_vst_rack_qx {

// Sends the system's master effect on/off, which the voice state uses. The tone generator gets
// 0 while the editor's master effect bypass (the additional model's efSwitch "Master Effect
// ON/OFF") is 1, so that a bypassed effect stays silent; the parameter change always carries the
// model value.
class SystemMasterEffectParam8ConvertUpdater
    : public VoiceStateTgUpdater<SystemEditFlagUpdater<UpdaterToSendMeassage<unsigned char, 1>>,
                                 unsigned char> {
public:
    SystemMasterEffectParam8ConvertUpdater(Assistant* assistant,
                                           MeassageSpecInterface<unsigned char>* spec,
                                           TGInterfaceBuffer* tgBuffer,
                                           SysExMessageBuffer* sysExBuffer);

protected:
    void sendTgInterface(Part* part, unsigned char value, unsigned int index) override;
};

} // namespace CMA_vst_rack_qx
