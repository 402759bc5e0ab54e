/*
 * Swaps the tone generator's value for 0 when the master effect is bypassed, then leaves state
 * check and sending to the base classes.
 */
#include "cma/send/system/SystemMasterEffectParam8ConvertUpdater.h"

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/multi/MultiConverterRules.h"

namespace CMA_vst_rack_qx {

SystemMasterEffectParam8ConvertUpdater::SystemMasterEffectParam8ConvertUpdater(
    Assistant* assistant, MeassageSpecInterface<unsigned char>* spec, TGInterfaceBuffer* tgBuffer,
    SysExMessageBuffer* sysExBuffer)
    : VoiceStateTgUpdater(assistant, assistant->getSendMessageBridge(), spec,
                          tgiMasterEffectParam8Table, tgBuffer, sysExBuffer) {}

void SystemMasterEffectParam8ConvertUpdater::sendTgInterface(Part* part, unsigned char value,
                                                             unsigned int index) {
    // Only index 0 is overridden. The parameter is a by-value copy, so with the effect on and
    // bypass active the tone generator gets 0 while the caller's 1 stays untouched.
    if (index == 0 && effectSwitchOn(assistant, ADD::EfBypass_Master)) {
        value = 0;
    }
    VoiceStateTgUpdater::sendTgInterface(part, value, index);
}

} // namespace CMA_vst_rack_qx
