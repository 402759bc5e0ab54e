#pragma once

#include "platform/midi/MidiClient.h"
#include "platform/midi/virtual/VirtualEndpoints.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace MidiSys_vst_rack_qx {

class VirtualClient;

// The process-wide registry of the in-process MIDI system: endpoints in creation order and the
// clients that use them. One recursive mutex guards it and is held while packets are delivered,
// so a removed endpoint or a disconnected client gets nothing afterwards, and a receiver may
// send or transmit again from inside a delivery.
class VirtualSystem {
public:
    static VirtualSystem& instance();

    std::uint64_t addSource(EndpointName name);
    std::uint64_t addDestination(EndpointName name, VirtualDestination::Receiver receiver);
    void remove(std::uint64_t id);
    void addClient(VirtualClient* client);
    void removeClient(VirtualClient* client);

    int sourceCount();
    int destinationCount();
    // 0 when there is none at index.
    std::uint64_t sourceAt(int index, EndpointName* name = nullptr);
    std::uint64_t destinationAt(int index, EndpointName* name = nullptr);

    // False when no client read the packet.
    bool transmit(std::uint64_t source, const unsigned char* bytes, int length);
    bool send(std::uint64_t destination, const unsigned char* bytes, int length);

private:
    struct Endpoint {
        std::uint64_t id;
        EndpointName name;
        // Shared so that a receiver that removes its own destination runs to its end.
        std::shared_ptr<const VirtualDestination::Receiver> receiver; // destinations only
    };
    // Tells every client that endpoints changed; under the mutex.
    void announce();
    static std::uint64_t endpointAt(std::vector<Endpoint>& list, int index, EndpointName* name);

    std::recursive_mutex mutex_;
    std::uint64_t nextId_ = 1;
    std::vector<Endpoint> sources_;
    std::vector<Endpoint> destinations_;
    std::vector<VirtualClient*> clients_;
};

} // namespace MidiSys_vst_rack_qx
