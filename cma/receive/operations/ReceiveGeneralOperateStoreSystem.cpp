/*
 * Answers the instrument's system store by posting the editor's own store job, with neither the
 * state nor the message bytes consulted.
 */
#include "cma/receive/operations/ReceiveGeneralOperateStoreSystem.h"

#include "cma/assistant/AssistantJobEvents.h"
#include "cma/receive/ReceiveResult.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

int ReceiveGeneralOperateStoreSystem::parameterChange(Assistant* assistant,
                                                      const std::uint8_t* /*address*/,
                                                      const std::uint8_t* /*data*/) {
    // Nothing is written into the payload: the event type alone tells the job what to store.
    EvtSrv_vst_rack_qx::MemoryHolder payload(JobEventPayloadSize);
    postAssistantJob(assistant, EvtTyp_StoreOfSystem, payload);
    return ReceiveResult_Handled;
}

int ReceiveGeneralOperateStoreSystem::request(Assistant* /*assistant*/,
                                              const std::uint8_t* /*address*/) {
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
