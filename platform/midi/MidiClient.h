#pragma once

#include <memory>
#include <string>

namespace MidiSys_vst_rack_qx {

// The MIDI systems a client can speak to.
enum class BackendKind {
    Alsa,    // the ALSA sequencer: hardware ports and every sequencer client
    Jack,    // a JACK server (PipeWire's JACK support included)
    Virtual, // in-process endpoints only: tests, and machines without a MIDI system
};

// How the MIDI system names one endpoint: the device (or client) that owns it and the endpoint's
// own name. Either is empty when the system has none.
struct EndpointName {
    std::string device;
    std::string endpoint;
};

// Receives one packet of bytes on the client's receiving thread. The bytes are valid only during
// the call. A packet holds whole messages or a piece of a system-exclusive message.
using ReadProc = void (*)(void* context, const unsigned char* bytes, int length);

// Told on a thread of the MIDI system that other clients' endpoints appeared or went (a device
// plugged in or out, a program's ports registered or removed). It must only note or post: it
// may run while the client lists or connects.
using ChangeProc = void (*)(void* context);

// One client of a MIDI system, with at most one input port connected to one source at a time
// and at most one output port sending to one destination. Sources and destinations are other
// clients' endpoints, addressed by their 0-based position in the system's current list (the
// client's own endpoints are never listed). Ports persist from their creation to the client's
// end.
//
// Listing, connecting and sending may be called from any one thread at a time; the read
// procedure runs on the client's own receiving thread.
class MidiClient {
public:
    virtual ~MidiClient() = default;
    MidiClient(const MidiClient&) = delete;
    MidiClient& operator=(const MidiClient&) = delete;

    virtual BackendKind kind() const = 0;

    virtual int sourceCount() = 0;
    virtual int destinationCount() = 0;
    // False when there is no endpoint at index.
    virtual bool sourceName(int index, EndpointName& name) = 0;
    virtual bool destinationName(int index, EndpointName& name) = 0;

    // Creates the input port once; later calls keep the first port and procedure.
    virtual bool createInputPort(const char* name, ReadProc proc, void* context) = 0;
    // Connects the source at index to the input port. False without an input port or source.
    virtual bool connectSource(int index) = 0;
    // Disconnects the source. When it returns, no read procedure call is running or will come
    // for bytes of that source.
    virtual void disconnectSource() = 0;

    // Creates the output port once.
    virtual bool createOutputPort(const char* name) = 0;
    // Sends to the destination at index from now on. False without an output port or such a
    // destination (no destination is selected then).
    virtual bool selectDestination(int index) = 0;
    virtual void clearDestination() = 0;
    // Sends one packet to the selected destination, now. Bytes of a system-exclusive message may
    // be split over several packets; the client keeps them in order. False when nothing could be
    // sent (no destination, the system went away).
    virtual bool send(const unsigned char* bytes, int length) = 0;

    // Calls proc with context after every change of the system's endpoints, until another
    // procedure (or null) is set. When this returns, no call of an earlier procedure runs or
    // will come.
    virtual void setEndpointsChangedProc(ChangeProc proc, void* context) = 0;
    // Whether the connection that connectSource made (the destination that selectDestination
    // chose) still stands. False once its endpoint went away, even when one of the same name
    // came back since: the system does not connect that one by itself.
    virtual bool sourceConnected() = 0;
    virtual bool destinationConnected() = 0;

protected:
    MidiClient() = default;
};

// Opens a client of that system under name; null when the system cannot be reached.
std::unique_ptr<MidiClient> openMidiClient(BackendKind kind, const char* name);

} // namespace MidiSys_vst_rack_qx
