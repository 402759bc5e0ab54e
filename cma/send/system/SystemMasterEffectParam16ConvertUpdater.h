#pragma once

#include "cma/send/EffectUpdaterToSendMeassage.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/system/SystemEditFlagUpdater.h"
#include "cma/send/system/VoiceStateTgUpdater.h"

#include "syssrv/modelsrv/ModelLeavesBase.h"

namespace CMA_vst_rack_qx {

// Sends the system's master effect block, which the voice state uses, with the effect entry
// rules. Only the type (index 1, joined with the bank MSB) and the template number and
// parameters (indices 4 and up) become parameter changes. The tone generator is told the effect
// type as bank MSB * 256 + bank LSB.
class SystemMasterEffectParam16ConvertUpdater
    : public VoiceStateTgUpdater<SystemEditFlagUpdater<EffectUpdaterToSendMeassage<21>>,
                                 unsigned short> {
public:
    SystemMasterEffectParam16ConvertUpdater(Assistant* assistant,
                                            MeassageSpecInterface<unsigned short>* spec,
                                            TGInterfaceBuffer* tgBuffer,
                                            SysExMessageBuffer* sysExBuffer)
        : VoiceStateTgUpdater(assistant, assistant->getSendMessageBridge(), spec,
                              tgiMasterEffectParam16Table, tgBuffer, sysExBuffer) {}

protected:
    void sendMidiMessage(Part* part, unsigned short value, unsigned int index) override {
        if (index == 1 || index >= 4) {
            VoiceStateTgUpdater::sendMidiMessage(part, value, index);
        }
    }
    std::uint32_t tgiFxTypeData(Part* part) override {
        unsigned short msb = 0;
        unsigned short lsb = 0;
        if (auto* block =
                dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned short>*>(part)) {
            block->get(msb, 0, false);
            block->get(lsb, 1, false);
        }
        return 256u * msb + lsb;
    }
};

} // namespace CMA_vst_rack_qx
