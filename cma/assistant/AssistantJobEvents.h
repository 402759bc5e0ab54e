#pragma once

#include "cma/jobs/JobEvents.h"

namespace EvtSrv_vst_rack_qx {
class MemoryHolder;
}

namespace CMA_vst_rack_qx {

class Assistant;

// Runs the job registered for type at once, on this thread, through the assistant's own event
// entry (an empty sender name), with payload read from the start of its payload; answers the
// entry's result. Null assistant: 0, nothing runs.
unsigned int postAssistantJob(Assistant* assistant, unsigned int type,
                              EvtSrv_vst_rack_qx::MemoryHolder& payload);

} // namespace CMA_vst_rack_qx
