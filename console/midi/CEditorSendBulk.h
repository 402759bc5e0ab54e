#pragma once

#include "bda/assistant/BulkDumpBridge.h"

#include <memory>

class CBridgeToIMemAPI;
class ModelServiceIMemAPI_vst_rack_qx;

// The bulk dump's way out to the instrument: the bulk dumps it builds (answers to requests,
// acknowledges) go to the device memory API's MIDI output. A write that fails is a failed bulk
// transfer (Bulk::SyncError on the Qt side). Registers itself with the bulk-dump assistant,
// which must outlive it.
class CEditorSendBulk : public BDA_vst_rack_qx::BulkDumpBridge {
public:
    CEditorSendBulk(BDA_vst_rack_qx::BulkDumpAssistant* assistant,
                    ModelServiceIMemAPI_vst_rack_qx* api);
    ~CEditorSendBulk() override;

    // The port is not used: the memory API knows where the instrument is.
    void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                             BDA_vst_rack_qx::DevicePortNum port) override;
    // A message of the bulk transmission itself; true when written. The failure is reported
    // once, also when reporting it writes MIDI again.
    bool writeMIDI(const void* data, int length);

private:
    std::unique_ptr<CBridgeToIMemAPI> bridge;
    bool reportingFailure = false;
};
