#pragma once

#include "platform/midi/ChangeNotice.h"
#include "platform/midi/EndpointList.h"
#include "platform/midi/InputGate.h"
#include "platform/midi/MidiClient.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <semaphore.h>
#include <string>
#include <thread>
#include <vector>

namespace MidiSys_vst_rack_qx {

// A client of a JACK server (the one JACK_DEFAULT_SERVER names, or the default one); it never
// starts a server. Sources are the other clients' MIDI output ports and destinations their MIDI
// input ports, in the order the server lists them; a port is named by its client and its short
// name.
//
// The server's process thread only copies events between the ports and two lock-free rings:
// received events go to a receiving thread of the client that calls the read procedure, and
// sent packets wait in the other ring for the next cycle. The input port lives in a second
// server client of its own, named after the first with " In": one client that both sends to a
// device's client and reads its answers makes a cycle in the server's graph, which the server
// breaks by running one of the two connections a whole period late. Apart, an answer sent in a
// cycle is read in that same cycle, and a request and its answer cost one period each way. Each
// packet leaves as one JACK event, or as several when it is larger than the port's buffer allows.
// After a destination is chosen they wait for the first cycle whose graph holds the new connection
// (a few cycles at most, should the destination go away meanwhile): the server takes a new
// connection only from some later cycle on, and a cycle still in the old graph would send them into
// a port nobody reads.
//
// Clients that one process opens under the same name are one program's (the server tells them
// apart by a number it appends): none lists the ports of another, so that a program is never
// offered its own output as an input.
class JackClient final : public MidiClient {
public:
    static std::unique_ptr<JackClient> open(const char* name);
    // Whether a server answers; does not start one.
    static bool serverRunning();
    ~JackClient() override;

    BackendKind kind() const override { return BackendKind::Jack; }
    int sourceCount() override;
    int destinationCount() override;
    bool sourceName(int index, EndpointName& name) override;
    bool destinationName(int index, EndpointName& name) override;
    bool createInputPort(const char* name, ReadProc proc, void* context) override;
    bool connectSource(int index) override;
    void disconnectSource() override;
    bool createOutputPort(const char* name) override;
    bool selectDestination(int index) override;
    void clearDestination() override;
    bool send(const unsigned char* bytes, int length) override;
    // Changes are the server's port registrations and removals.
    void setEndpointsChangedProc(ChangeProc proc, void* context) override;
    bool sourceConnected() override;
    bool destinationConnected() override;

    // The name the server gave the client (JACK makes names unique); the input port's client
    // is named after it.
    std::string clientName() const;
    // Full names ("client:port") of the ports; empty before they exist.
    std::string inputPortName() const;
    std::string outputPortName() const;
    // Received events dropped because the receiving thread fell behind.
    std::uint64_t droppedInputEvents() const { return droppedInput_.load(); }

private:
    JackClient(jack_client_t* client, std::string family);
    static int processCallback(jack_nframes_t frames, void* self);
    static int inputCallback(jack_nframes_t frames, void* self);
    static void shutdownCallback(void* self);
    static void registrationCallback(jack_port_id_t port, int registered, void* self);
    void receive(jack_nframes_t frames);
    void transmit(jack_nframes_t frames);
    void receiverLoop();
    EndpointList<std::string> list(unsigned long flags);
    // The port is one of this client's own, of either server client, or of another client
    // this process opened under the same name.
    bool isOwn(jack_port_t* port) const;
    // Opens and activates the input port's client; false when the server refuses it.
    bool openInputClient();

    jack_client_t* client_;
    const std::string family_;                      // the name asked for at opening
    const std::string name_;                        // the server's, as it lists the ports
    std::string inName_;                            // the input port's client's, likewise
    std::atomic<jack_client_t*> inClient_{nullptr}; // made with the input port
    jack_ringbuffer_t* inRing_;
    jack_ringbuffer_t* outRing_;
    std::atomic<jack_port_t*> inPort_{nullptr};
    std::atomic<jack_port_t*> outPort_{nullptr};
    std::atomic<bool> alive_{true};
    std::atomic<bool> receiving_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> connectionPending_{false}; // a destination chosen, not yet routed
    std::atomic<unsigned int> cyclesWaited_{0};  // by the process cycles, for that route
    std::atomic<std::uint64_t> droppedInput_{0};
    std::uint32_t outRemaining_ = 0; // bytes of the packet being written; process thread only
    sem_t inputReady_;
    std::thread receiver_;
    std::vector<unsigned char> readBuffer_;
    InputGate gate_;
    std::mutex mutex_; // ports, destination and the sending side of the output ring
    bool hasDestination_ = false;
    // Full names of the connected source and the selected destination.
    std::string sourceName_;
    std::string destinationName_;
    ChangeNotice changes_;
};

} // namespace MidiSys_vst_rack_qx
