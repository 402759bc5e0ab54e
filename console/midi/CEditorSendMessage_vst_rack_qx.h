#pragma once

#include "cma/send/SendMessageBridge.h"

#include <memory>

class CBridgeToIMemAPI;
class ModelServiceIMemAPI_vst_rack_qx;

// The parameter model's way out to the instrument: its finished system-exclusive messages go to
// the device memory API's MIDI output, but only while the instrument is online or a bulk
// transfer runs; offline, outside a transfer, nothing is sent. Channel messages of the model
// are not sent at all.
class CEditorSendMessage_vst_rack_qx : public CMA_vst_rack_qx::SendMessageBridge {
public:
    explicit CEditorSendMessage_vst_rack_qx(ModelServiceIMemAPI_vst_rack_qx* api);
    ~CEditorSendMessage_vst_rack_qx() override;

    void sendMIDIChannelMessage(EvtSrv_vst_rack_qx::MemoryHolder& message,
                                unsigned int part) override;
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder& message) override;

private:
    std::unique_ptr<CBridgeToIMemAPI> bridge;
};
