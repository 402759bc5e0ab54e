#pragma once

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/send/SendMessageBridge.h"
#include "cma/sysex/SysExEnvelope.h"
#include "cma/tests/support/MidiDecoderCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace krqx::test {

// A bridge that keeps everything it is given. Every system-exclusive message is read back through
// its envelope and queued for the outside MIDI decoder.
class RecordingSendMessageBridge : public CMA_vst_rack_qx::SendMessageBridge {
public:
    struct Sent {
        Bytes message;
        std::uint32_t kind;
        unsigned int part;   // channel messages only
        unsigned int origin; // the change origin in force when it left (0 when not watched)
    };
    struct TgCommand {
        std::uint32_t command;
        Bytes data; // the bytes the command points to, as far as its kind defines them
    };

    void sendTgCommand(std::uint32_t command, const unsigned char* data) override {
        std::size_t size = 8;
        if ((command >> 24) == 0x01) {
            size = 3; // a MIDI command (the voice store shares the prefix; its code is in 0-2)
        } else if (command == 0xF4308004u) {
            size = 4;
        }
        tg.push_back({command, data ? Bytes(data, data + size) : Bytes{}});
    }
    void sendMIDIChannelMessage(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                                unsigned int part) override {
        record(holder, part);
    }
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder& holder) override {
        record(holder, 0);
    }
    void sendBdaMessage(unsigned short id) override { notifications.push_back(id); }

    // Records with each message the change origin the tool has in force.
    void watchOrigins(const CMA_vst_rack_qx::GroupIdManagementTool* groups) { groups_ = groups; }

    std::vector<Bytes> messages() const {
        std::vector<Bytes> out;
        for (const Sent& s : sent) {
            out.push_back(s.message);
        }
        return out;
    }
    void clear() {
        sent.clear();
        tg.clear();
        notifications.clear();
    }

    std::vector<Sent> sent;
    std::vector<TgCommand> tg;
    std::vector<unsigned short> notifications;

private:
    void record(EvtSrv_vst_rack_qx::MemoryHolder& holder, unsigned int part) {
        CMA_vst_rack_qx::SysExEnvelope envelope;
        EXPECT_TRUE(CMA_vst_rack_qx::SysExEnvelope::read(holder, envelope));
        Bytes bytes(envelope.message, envelope.message + envelope.length);
        recordForDecoder(bytes);
        sent.push_back({bytes, envelope.kind, part, groups_ != nullptr ? groups_->current() : 0});
    }

    const CMA_vst_rack_qx::GroupIdManagementTool* groups_ = nullptr;
};

} // namespace krqx::test
