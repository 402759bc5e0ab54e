/*
 * Sends the system's master effect switch, replacing the value meant for the tone generator with 0
 * while the additional model's bypass is on.
 */
#include "cma/SystemMasterEffectParam8ConvertUpdater.h"

#include "cma/AdditionalParameterModel.h"
#include "cma/CoreModel.h"
#include "cma/MasterAndAudioPartSysExTables.h"

namespace CMA_vst_rack_qx {

SystemMasterEffectParam8ConvertUpdater::SystemMasterEffectParam8ConvertUpdater(
    Assistant* assistant, MeassageSpecInterface<unsigned char>* spec, TGInterfaceBuffer* tgBuffer,
    SysExMessageBuffer* sysExBuffer)
    : VoiceStateTgUpdater(assistant, assistant->getSendMessageBridge(), spec,
                          tgiMasterEffectParam8Table, tgBuffer, sysExBuffer) {}

void SystemMasterEffectParam8ConvertUpdater::sendTgInterface(Part* part, unsigned char value,
                                                             unsigned int index) {
    if (index == 0 && isBypassed()) {
        // Changes only this by-value copy: with bypass 1, a switch value of 1 goes on as 0, and
        // the caller's value stays 1.
        value = 0;
    }
    VoiceStateTgUpdater::sendTgInterface(part, value, index);
}

bool SystemMasterEffectParam8ConvertUpdater::isBypassed() {
    CoreModel* models = assistant->getCoreModel();
    AdditionalParameterModel* additional = models != nullptr ? models->additional() : nullptr;
    if (additional == nullptr) {
        // Without an additional model there is no bypass, so the real value is sent.
        return false;
    }
    // Starts at 0 so that only a stored 1 counts as bypassed.
    unsigned char bypass = 0;
    additional->efSwitch.param8.get(bypass, ADD::EfBypass_Master, false);
    return bypass == 1;
}

} // namespace CMA_vst_rack_qx
