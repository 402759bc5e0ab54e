#pragma once

// What the bulk dump's fuzz targets share: the check that stops a run, and the whole model
// assistant with the bulk-dump assistant over it (no content server: its client gives up at once).
#include "bda/assistant/BulkDumpAssistant.h"

#include "cma/assistant/Assistant.h"
#include "cma/send/SendMessageBridge.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <cstdlib>
#include <vector>

namespace krqx::fuzz {

inline void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

struct ServedBulkDump {
    struct QuickConnections {
        QuickConnections() {
            setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
            setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
        }
    } environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CMA_vst_rack_qx::SendMessageBridge bridge;
    CMA_vst_rack_qx::Assistant assistant{
        &manager,
        CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true},
        &bridge};
    std::vector<CMA_vst_rack_qx::JobReceiver*> jobs;
    BDA_vst_rack_qx::BulkDumpAssistant bda;

    // withMessages: the bulk dump posts its ids on its message model.
    explicit ServedBulkDump(bool withMessages)
        : bda(&manager, &jobs, &assistant.getBulkReceiver(), assistant.getJobTools(),
              assistant.getWork(), !withMessages) {}
};

} // namespace krqx::fuzz
