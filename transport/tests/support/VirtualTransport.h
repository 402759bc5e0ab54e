#pragma once

#include "platform/midi/virtual/VirtualClient.h"
#include "platform/midi/virtual/VirtualEndpoints.h"
#include "testsupport/MidiText.h"
#include "transport/LinuxMIDI.h"

#include <memory>

namespace transport_test {

// A transport over the in-process MIDI system with one source it reads (input 1).
struct VirtualTransport {
    // The pauses between packets go by clock (the system's when null).
    explicit VirtualTransport(TMIDIPacketClock* clock = nullptr) {
        transport =
            new TLinuxMIDI(nullptr, std::make_unique<MidiSys_vst_rack_qx::VirtualClient>(), clock);
    }
    ~VirtualTransport() {
        if (transport)
            transport->Release();
    }
    void transmit(const krqx::testsupport::Bytes& packet) {
        source.transmit(packet.data(), static_cast<int>(packet.size()));
    }

    MidiSys_vst_rack_qx::VirtualSource source{"Synth", "Port 1"};
    TLinuxMIDI* transport;
};

} // namespace transport_test
