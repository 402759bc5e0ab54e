#pragma once

#include "console/tests/support/SimulatedInstrument.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <semaphore.h>
#include <string>
#include <thread>
#include <utility>

namespace console_test {

// How a bridge to JACK names a USB instrument's ports: its client's name and, for each port
// (1 to 4) and direction, the port's name in that client.
struct BridgeNaming {
    std::string client;
    std::function<std::string(bool capture, int port)> port;

    // JACK's ALSA bridge: "a2j:KORAL-R QX [24] (capture): KORAL-R QX MIDI 1".
    static BridgeNaming a2j(int sequencerClient = 24) {
        return {"a2j", [sequencerClient](bool capture, int port) {
                    return "KORAL-R QX [" + std::to_string(sequencerClient) + "] (" +
                           (capture ? "capture" : "playback") + "): KORAL-R QX MIDI " +
                           std::to_string(port);
                }};
    }
    // PipeWire's bridge, its device named as given ("Midi-Bridge:<device>:(capture_0) KORAL-R
    // QX MIDI 1"; the channel is the sequencer port, counted from 0).
    static BridgeNaming pipeWire(const std::string& device) {
        return {"Midi-Bridge", [device](bool capture, int port) {
                    return device + ":(" + (capture ? "capture_" : "playback_") +
                           std::to_string(port - 1) + ") KORAL-R QX MIDI " + std::to_string(port);
                }};
    }
    // The card's long name, as PipeWire writes it for the instrument in that USB socket.
    static std::string longName(const std::string& usbPath) {
        return "Orvane KORAL-R QX at " + usbPath + "- high speed";
    }
};

// The simulated instrument as a USB instrument appears on a JACK server through a bridge: a
// client with the instrument's four ports in each direction, named as the bridge names them
// (JACK's ALSA bridge by default: "a2j" with "KORAL-R QX [24] (capture): KORAL-R QX MIDI 1" ...).
// Port 4 carries the traffic with the editor both ways; what the editor sends to port 1 reaches
// the instrument too. The instrument can be unplugged (leave) and plugged in again (arrive),
// under the same names or, plugged into another socket, under others: what it answers while it
// is away is lost, as with a real device.
class JackUsbInstrument {
public:
    static constexpr int kPorts = 4;

    explicit JackUsbInstrument(SimulatedInstrument& instrument,
                               BridgeNaming naming = BridgeNaming::a2j())
        : instrument(instrument), naming(std::move(naming)) {
        sem_init(&received, 0, 0);
        instrument.startAnswering([this](const Bytes& message) {
            queueAnswer(message);
            return true;
        });
        receiver = std::thread([this] { receiveLoop(); });
        arrive();
    }
    ~JackUsbInstrument() {
        instrument.stopAnswering();
        leave();
        stopping = true;
        sem_post(&received);
        receiver.join();
        sem_destroy(&received);
    }
    JackUsbInstrument(const JackUsbInstrument&) = delete;
    JackUsbInstrument& operator=(const JackUsbInstrument&) = delete;

    // Plugs the instrument in; false when the server refused the client or its ports.
    bool arrive() {
        std::lock_guard hold(lifecycle);
        if (client)
            return true;
        jack_status_t status{};
        client = jack_client_open(naming.client.c_str(),
                                  static_cast<jack_options_t>(JackNoStartServer | JackUseExactName),
                                  &status);
        if (!client)
            return false;
        toEditor = jack_ringbuffer_create(1 << 18);
        fromEditor = jack_ringbuffer_create(1 << 18);
        bool ok = true;
        for (int port = 0; port < kPorts; ++port) {
            capture[port] = jack_port_register(client, naming.port(true, port + 1).c_str(),
                                               JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
            playback[port] = jack_port_register(client, naming.port(false, port + 1).c_str(),
                                                JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
            ok = ok && capture[port] && playback[port];
        }
        ok = ok && jack_set_process_callback(client, &JackUsbInstrument::process, this) == 0 &&
             jack_activate(client) == 0;
        present = ok;
        return ok;
    }
    // Unplugs it: the client and its ports go.
    void leave() {
        std::lock_guard hold(lifecycle);
        if (!client)
            return;
        {
            std::lock_guard rings(ringMutex);
            present = false;
        }
        jack_deactivate(client);
        jack_client_close(client);
        client = nullptr;
        std::lock_guard rings(ringMutex);
        jack_ringbuffer_free(toEditor);
        jack_ringbuffer_free(fromEditor);
        toEditor = fromEditor = nullptr;
    }

    // Plugs it in under other names next time (another socket); while it is away only.
    void renameWhileAway(BridgeNaming other) {
        std::lock_guard hold(lifecycle);
        if (!client)
            naming = std::move(other);
    }
    // The full name ("client:port") under which it presents a port.
    std::string fullPortName(bool capture, int port) {
        std::lock_guard hold(lifecycle);
        return naming.client + ":" + naming.port(capture, port);
    }

private:
    void queueAnswer(const Bytes& message) {
        std::lock_guard rings(ringMutex);
        const auto length = static_cast<std::uint32_t>(message.size());
        if (!present || jack_ringbuffer_write_space(toEditor) < sizeof length + length)
            return;
        jack_ringbuffer_write(toEditor, reinterpret_cast<const char*>(&length), sizeof length);
        jack_ringbuffer_write(toEditor, reinterpret_cast<const char*>(message.data()), length);
    }

    // The server's process thread: only copies between the ports and the rings.
    static int process(jack_nframes_t frames, void* context) {
        auto* self = static_cast<JackUsbInstrument*>(context);
        for (int port : {0, 3}) {
            void* in = jack_port_get_buffer(self->playback[port], frames);
            const jack_nframes_t count = jack_midi_get_event_count(in);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, in, i) != 0)
                    continue;
                const auto length = static_cast<std::uint32_t>(event.size);
                if (jack_ringbuffer_write_space(self->fromEditor) < sizeof length + length)
                    continue;
                jack_ringbuffer_write(self->fromEditor, reinterpret_cast<const char*>(&length),
                                      sizeof length);
                jack_ringbuffer_write(self->fromEditor, reinterpret_cast<const char*>(event.buffer),
                                      length);
                sem_post(&self->received);
            }
        }
        void* out = jack_port_get_buffer(self->capture[3], frames);
        jack_midi_clear_buffer(out);
        std::uint32_t length = 0;
        // A record is its length, then its bytes, written apart: it is taken only once whole.
        while (jack_ringbuffer_read_space(self->toEditor) >= sizeof length) {
            jack_ringbuffer_peek(self->toEditor, reinterpret_cast<char*>(&length), sizeof length);
            if (jack_ringbuffer_read_space(self->toEditor) < sizeof length + length ||
                length > jack_midi_max_event_size(out))
                break;
            jack_midi_data_t* event = jack_midi_event_reserve(out, 0, length);
            if (!event)
                break;
            jack_ringbuffer_read_advance(self->toEditor, sizeof length);
            jack_ringbuffer_read(self->toEditor, reinterpret_cast<char*>(event), length);
        }
        return 0;
    }

    void receiveLoop() {
        std::vector<unsigned char> bytes;
        while (true) {
            sem_wait(&received);
            if (stopping)
                return;
            std::lock_guard rings(ringMutex);
            std::uint32_t length = 0;
            // A record not yet whole is taken at the wake-up its writer gives once it is.
            while (fromEditor && jack_ringbuffer_read_space(fromEditor) >= sizeof length) {
                jack_ringbuffer_peek(fromEditor, reinterpret_cast<char*>(&length), sizeof length);
                if (jack_ringbuffer_read_space(fromEditor) < sizeof length + length)
                    break;
                jack_ringbuffer_read_advance(fromEditor, sizeof length);
                bytes.resize(length);
                jack_ringbuffer_read(fromEditor, reinterpret_cast<char*>(bytes.data()), length);
                instrument.receive(bytes.data(), static_cast<int>(length));
            }
        }
    }

    SimulatedInstrument& instrument;
    BridgeNaming naming;
    std::mutex lifecycle;
    std::mutex ringMutex; // the rings' lifetime and the instrument's side of them
    jack_client_t* client = nullptr;
    std::array<jack_port_t*, kPorts> capture{};
    std::array<jack_port_t*, kPorts> playback{};
    jack_ringbuffer_t* toEditor = nullptr;
    jack_ringbuffer_t* fromEditor = nullptr;
    bool present = false;
    std::atomic<bool> stopping{false};
    sem_t received;
    std::thread receiver;
};

} // namespace console_test
