/*
 * Hands each new bridge to its assistant, before any derived part exists; null is skipped.
 */
#include "bda/assistant/BulkDumpBridge.h"

#include "bda/assistant/BulkDumpAssistant.h"

namespace BDA_vst_rack_qx {

BulkDumpBridge::BulkDumpBridge(BulkDumpAssistant* assistant) {
    if (assistant != nullptr) {
        assistant->registerBDABridge(this);
    }
}

} // namespace BDA_vst_rack_qx
