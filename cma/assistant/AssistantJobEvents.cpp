#include "cma/assistant/AssistantJobEvents.h"

#include "cma/assistant/Assistant.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

unsigned int postAssistantJob(Assistant* assistant, unsigned int type,
                              EvtSrv_vst_rack_qx::MemoryHolder& payload) {
    if (assistant == nullptr) {
        return 0;
    }
    // The job reads its request from the start of the payload.
    payload.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    return assistant->receiveMain("", type, &payload, nullptr);
}

} // namespace CMA_vst_rack_qx
