#pragma once

#include "cma/send/SendMessageBridge.h"
#include "cma/sysex/SysExEnvelope.h"

#include <cstdint>

namespace krqx::bench {

// A send bridge that reads each system-exclusive message as a MIDI driver would, so that the
// hand-over is not optimised away: it counts the bytes and keeps the last data byte.
class ConsumingBridge : public CMA_vst_rack_qx::SendMessageBridge {
public:
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder& holder) override {
        CMA_vst_rack_qx::SysExEnvelope envelope;
        if (CMA_vst_rack_qx::SysExEnvelope::read(holder, envelope)) {
            bytes += envelope.length;
            last = envelope.message[envelope.length - 2];
        }
    }
    std::uint64_t bytes = 0;
    unsigned char last = 0;
};

} // namespace krqx::bench
