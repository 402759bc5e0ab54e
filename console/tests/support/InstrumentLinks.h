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

namespace console_test {

// The simulated instrument as a client of a JACK server, with an input and an output port. The
// editor's transport connects to them as the only other ports there; then the instrument
// connects back (connectAnswers).
class JackInstrumentLink {
public:
    explicit JackInstrumentLink(SimulatedInstrument& instrument)
        : instrument(instrument), client(MidiSys_vst_rack_qx::openMidiClient(
                                      MidiSys_vst_rack_qx::BackendKind::Jack, "krqx-instrument")) {
        if (!client)
            return;
        client->createInputPort("in", &JackInstrumentLink::read, &instrument);
        client->createOutputPort("out");
        instrument.startAnswering([this](const Bytes& message) {
            client->send(message.data(), static_cast<int>(message.size()));
        });
    }
    ~JackInstrumentLink() { instrument.stopAnswering(); }

    bool ready() const { return client != nullptr; }
    // The editor's ports are the only ones besides the instrument's own: it listens to the
    // editor's output and answers to its input.
    bool connectAnswers() {
        return client && client->sourceCount() == 1 && client->connectSource(0) &&
               client->destinationCount() == 1 && client->selectDestination(0);
    }

private:
    static void read(void* context, const unsigned char* bytes, int length) {
        static_cast<SimulatedInstrument*>(context)->receive(bytes, length);
    }

    SimulatedInstrument& instrument;
    std::unique_ptr<MidiSys_vst_rack_qx::MidiClient> client;
};

} // namespace console_test
