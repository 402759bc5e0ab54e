#pragma once

#include "bda/assistant/BulkDumpBridge.h"

#include <memory>

class CBridgeToIMemAPI;
class ModelServiceIMemAPI_vst_rack_qx;

// The bulk dump's way out to the instrument: its bulk dumps leave through the device memory
// API's MIDI output. A failed write is reported as the bulk error "write failed", once even when
// the error handling itself writes again.
class CEditorSendBulk : public BDA_vst_rack_qx::BulkDumpBridge {
public:
    // Registers with the bulk-dump assistant, which must outlive the bridge.
    CEditorSendBulk(BDA_vst_rack_qx::BulkDumpAssistant* assistant,
                    ModelServiceIMemAPI_vst_rack_qx* api);
    ~CEditorSendBulk() override;

    // The port is not used: there is one instrument connection.
    void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                             BDA_vst_rack_qx::DevicePortNum port) override;
    bool writeMIDI(const void* data, int length);

private:
    std::unique_ptr<CBridgeToIMemAPI> bridge;
    bool reporting = false;
};
