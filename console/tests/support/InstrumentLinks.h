#pragma once

#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/TransportPortPair.h"
#include "platform/midi/MidiClient.h"
#include "platform/midi/virtual/VirtualClient.h"
#include "platform/midi/virtual/VirtualEndpoints.h"

#include <memory>
#include <mutex>
#include <optional>

namespace console_test {

// The simulated instrument on the in-process MIDI system: its source and destination are the
// only endpoints there, so the editor's transport finds them as port 1. It can be unplugged (its
// endpoints leave the system, which disconnects the clients that used them) and plugged in
// again (they come back under the same names, as a USB instrument's ports do).
class VirtualInstrumentLink {
public:
    explicit VirtualInstrumentLink(SimulatedInstrument& instrument) : instrument(instrument) {
        plugIn();
        instrument.startAnswering([this](const Bytes& message) {
            std::lock_guard hold(mutex);
            return source && source->transmit(message.data(), static_cast<int>(message.size()));
        });
    }
    ~VirtualInstrumentLink() { instrument.stopAnswering(); }
    VirtualInstrumentLink(const VirtualInstrumentLink&) = delete;
    VirtualInstrumentLink& operator=(const VirtualInstrumentLink&) = delete;

    // What the instrument sends meanwhile is lost, as on a cable pulled out.
    void unplug() {
        std::lock_guard hold(mutex);
        source.reset();
        destination.reset();
    }
    void plugIn() {
        std::lock_guard hold(mutex);
        if (!source)
            source.emplace("KORAL-RACK QX", "Port 1");
        if (!destination)
            destination.emplace("KORAL-RACK QX", "Port 1",
                                [&instrument = instrument](const unsigned char* bytes, int length) {
                                    instrument.receive(bytes, length);
                                });
    }
    // A transport of the editor over the same system.
    static TLinuxMIDI* editorTransport() {
        return new TLinuxMIDI(nullptr, std::make_unique<MidiSys_vst_rack_qx::VirtualClient>());
    }

private:
    SimulatedInstrument& instrument;
    // Guards the endpoints against the answering thread's sends.
    std::mutex mutex;
    std::optional<MidiSys_vst_rack_qx::VirtualSource> source;
    std::optional<MidiSys_vst_rack_qx::VirtualDestination> destination;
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
            return client->send(message.data(), static_cast<int>(message.size()));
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
