/*
 * Both ways out write through the object's own bridge and turn a false result into a sync error,
 * which a bridge without a memory API gives too.
 */
#include "console/midi/CEditorSendBulk.h"

#include "console/midi/CBridgeToIMemAPI.h"
#include "console/types/Bulk.h"

CEditorSendBulk::CEditorSendBulk(BDA_vst_rack_qx::BulkDumpAssistant* assistant,
                                 ModelServiceIMemAPI_vst_rack_qx* api)
    : BulkDumpBridge(assistant), bridge(std::make_unique<CBridgeToIMemAPI>(api)) {}

CEditorSendBulk::~CEditorSendBulk() = default;

void CEditorSendBulk::sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                                          BDA_vst_rack_qx::DevicePortNum) {
    if (!bridge->MAPI_writeMIDI(bytes, static_cast<int>(length)))
        bridge->emitBulkError(Bulk::SyncError);
}

bool CEditorSendBulk::writeMIDI(const void* data, int length) {
    const bool written = bridge->MAPI_writeMIDI(data, length);
    // The flag is set only around the report: a nested write that fails meanwhile just returns
    // false, and the next separate failure is reported again.
    if (!written && !reportingFailure) {
        reportingFailure = true;
        bridge->emitBulkError(Bulk::SyncError);
        reportingFailure = false;
    }
    return written;
}
