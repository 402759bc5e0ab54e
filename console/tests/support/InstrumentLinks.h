#pragma once

#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/TransportPortPair.h"
#include "platform/midi/MidiClient.h"
#include "platform/midi/virtual/VirtualClient.h"
#include "platform/midi/virtual/VirtualEndpoints.h"

#include <memory>

namespace console_test {

// The simulated instrument on the in-process MIDI system: its source and destination are the
// only endpoints there, so the editor's transport finds them as port 1.
class VirtualInstrumentLink {
public:
    explicit VirtualInstrumentLink(SimulatedInstrument& instrument)
        : instrument(instrument),
          destination("KORAL-RACK QX", "Port 1",
                      [&instrument](const unsigned char* bytes, int length) {
                          instrument.receive(bytes, length);
                      }) {
        instrument.startAnswering([this](const Bytes& message) {
            source.transmit(message.data(), static_cast<int>(message.size()));
        });
    }
    ~VirtualInstrumentLink() { instrument.stopAnswering(); }
    // A transport of the editor over the same system.
    static TLinuxMIDI* editorTransport() {
        return new TLinuxMIDI(nullptr, std::make_unique<MidiSys_vst_rack_qx::VirtualClient>());
    }

private:
    SimulatedInstrument& instrument;
    MidiSys_vst_rack_qx::VirtualSource source{"KORAL-RACK QX", "Port 1"};
    MidiSys_vst_rack_qx::VirtualDestination destination;
};

} // namespace console_test
