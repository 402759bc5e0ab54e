/*
 * Runs the mix store job for the multi being edited and brackets it with the power-on popup. The
 * state is checked before anything is sent, so a refused message shows no popup and posts no job.
 */
#include "cma/receive/operations/ReceiveGeneralOperateStoreMultiCurrent.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/AssistantJobEvents.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

int ReceiveGeneralOperateStoreMultiCurrent::parameterChange(Assistant* assistant,
                                                            const std::uint8_t* /*address*/,
                                                            const std::uint8_t* /*data*/) {
    if (!assistant->isStateMulti()) {
        return ReceiveResult_RefusedState;
    }
    SendMessageTools* send = assistant->getSendMessageTools();
    // The job runs inside postAssistantJob, so the popup must be raised before it and taken down
    // after it; a return added in between would leave it up.
    send->sendPopupPleaseKeepPowerOn(true);
    EvtSrv_vst_rack_qx::MemoryHolder payload(JobEventPayloadSize);
    // The current number goes first, the copy flag second.
    payload.writeU8(elementValue(additionalMultiBlock(assistant), ADD::Multi_CurrentNumber));
    // Also copy the mixing voices along with the multi.
    payload.writeU8(1);
    postAssistantJob(assistant, EvtTyp_StoreOfMix, payload);
    send->sendPopupPleaseKeepPowerOn(false);
    return ReceiveResult_Handled;
}

int ReceiveGeneralOperateStoreMultiCurrent::request(Assistant* /*assistant*/,
                                                    const std::uint8_t* /*address*/) {
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
