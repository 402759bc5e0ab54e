/*
 * Keeps the endpoints and clients and routes packets between them on the caller's thread. Endpoint
 * objects add themselves in their constructors and remove themselves by id in their destructors;
 * clients look up an id by index, keep it, and are matched by it in transmit. Each change to the
 * endpoint lists is followed by a notice to the clients. Since the mutex is recursive, a callback
 * may call in again on the same thread while other threads wait.
 */
#include "platform/midi/virtual/VirtualSystem.h"

#include "platform/midi/virtual/VirtualClient.h"

#include <algorithm>

namespace MidiSys_vst_rack_qx {

VirtualSystem& VirtualSystem::instance() {
    static VirtualSystem system;
    return system;
}

std::uint64_t VirtualSystem::addSource(EndpointName name) {
    std::lock_guard lock(mutex_);
    // Ids start at 1, which leaves 0 free to mean no endpoint.
    sources_.push_back({nextId_, std::move(name), {}});
    announce();
    return nextId_++;
}

std::uint64_t VirtualSystem::addDestination(EndpointName name,
                                            VirtualDestination::Receiver receiver) {
    std::lock_guard lock(mutex_);
    destinations_.push_back(
        {nextId_, std::move(name),
         std::make_shared<const VirtualDestination::Receiver>(std::move(receiver))});
    announce();
    return nextId_++;
}

void VirtualSystem::remove(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    // The id may belong to either list, so both are searched; an unknown id removes nothing, yet
    // the clients are still notified.
    for (auto* list : {&sources_, &destinations_})
        std::erase_if(*list, [id](const Endpoint& e) { return e.id == id; });
    for (VirtualClient* client : clients_) {
        // Connections are cleared after the entry is gone and before the notice, so a client that
        // asks again from its callback sees the new counts and its lost connection.
        client->forgetSource(id);
        client->forgetDestination(id);
    }
    announce();
}

void VirtualSystem::announce() {
    for (VirtualClient* client : clients_)
        client->endpointsChanged();
}

void VirtualSystem::addClient(VirtualClient* client) {
    std::lock_guard lock(mutex_);
    clients_.push_back(client);
}

void VirtualSystem::removeClient(VirtualClient* client) {
    std::lock_guard lock(mutex_);
    std::erase(clients_, client);
}

int VirtualSystem::sourceCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(sources_.size());
}

int VirtualSystem::destinationCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(destinations_.size());
}

std::uint64_t VirtualSystem::endpointAt(std::vector<Endpoint>& list, int index,
                                        EndpointName* name) {
    // The caller holds the mutex. An index outside the list leaves name untouched. Indices shift
    // on removal while ids do not: with ids 1 and 2 listed, removing 1 puts 2 at index 0.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return 0;
    const Endpoint& found = list[static_cast<std::size_t>(index)];
    if (name)
        *name = found.name;
    return found.id;
}

std::uint64_t VirtualSystem::sourceAt(int index, EndpointName* name) {
    std::lock_guard lock(mutex_);
    return endpointAt(sources_, index, name);
}

std::uint64_t VirtualSystem::destinationAt(int index, EndpointName* name) {
    std::lock_guard lock(mutex_);
    return endpointAt(destinations_, index, name);
}

bool VirtualSystem::transmit(std::uint64_t source, const unsigned char* bytes, int length) {
    std::lock_guard lock(mutex_);
    if (length <= 0)
        return false;
    bool read = false;
    for (VirtualClient* client : clients_) {
        // The packet counts as read once a client's source matches, whatever its gate does with
        // it. An unconnected client holds 0 and matches no listed source.
        if (client->source() == source) {
            client->deliver(bytes, length);
            read = true;
        }
    }
    return read;
}

bool VirtualSystem::send(std::uint64_t destination, const unsigned char* bytes, int length) {
    std::lock_guard lock(mutex_);
    auto found = std::find_if(destinations_.begin(), destinations_.end(),
                              [destination](const Endpoint& e) { return e.id == destination; });
    if (found == destinations_.end())
        return false;
    // A receiver may add or remove endpoints while it runs.
    const auto receiver = found->receiver;
    // Calling an empty receiver would throw; its packet is dropped but still counts as sent, since
    // the destination exists.
    if (*receiver)
        (*receiver)(bytes, length);
    return true;
}

VirtualSource::VirtualSource(std::string device, std::string name)
    : id_(VirtualSystem::instance().addSource({std::move(device), std::move(name)})) {}

VirtualSource::~VirtualSource() {
    VirtualSystem::instance().remove(id_);
}

bool VirtualSource::transmit(const unsigned char* bytes, int length) {
    return VirtualSystem::instance().transmit(id_, bytes, length);
}

VirtualDestination::VirtualDestination(std::string device, std::string name, Receiver receiver)
    : id_(VirtualSystem::instance().addDestination({std::move(device), std::move(name)},
                                                   std::move(receiver))) {}

VirtualDestination::~VirtualDestination() {
    VirtualSystem::instance().remove(id_);
}

} // namespace MidiSys_vst_rack_qx
