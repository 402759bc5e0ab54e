#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace MidiSys_vst_rack_qx {

// Endpoints of the in-process MIDI system, made by the code that plays the other side (a test,
// a simulated instrument). Each is listed, after those made before it, while the object lives;
// its removal disconnects the clients that used it.

// A source: clients connected to it read what transmit gives.
class VirtualSource {
public:
    VirtualSource(std::string device, std::string name);
    ~VirtualSource();
    VirtualSource(const VirtualSource&) = delete;
    VirtualSource& operator=(const VirtualSource&) = delete;

    // Delivers one packet to every client connected to this source, on the calling thread;
    // false when no client was connected to read it.
    bool transmit(const unsigned char* bytes, int length);

private:
    std::uint64_t id_;
};

// A destination: receiver gets every packet a client sends to it, on the sending thread.
class VirtualDestination {
public:
    using Receiver = std::function<void(const unsigned char* bytes, int length)>;
    VirtualDestination(std::string device, std::string name, Receiver receiver);
    ~VirtualDestination();
    VirtualDestination(const VirtualDestination&) = delete;
    VirtualDestination& operator=(const VirtualDestination&) = delete;

private:
    std::uint64_t id_;
};

} // namespace MidiSys_vst_rack_qx
