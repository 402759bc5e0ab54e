/*
 * Forwards a client's endpoint queries and sends to the process-wide system, keeping only the ids
 * it is connected to. Transmitted packets come back through deliver when source_ matches, and pass
 * the input gate. An input port must exist before connectSource succeeds, and an output port
 * before selectDestination does.
 */
#include "platform/midi/virtual/VirtualClient.h"

#include "platform/midi/virtual/VirtualSystem.h"

namespace MidiSys_vst_rack_qx {

VirtualClient::VirtualClient() {
    VirtualSystem::instance().addClient(this);
}

VirtualClient::~VirtualClient() {
    // Waits for the system's mutex, so a delivery running on another thread ends before the gate
    // is destroyed.
    VirtualSystem::instance().removeClient(this);
}

int VirtualClient::sourceCount() {
    return VirtualSystem::instance().sourceCount();
}

int VirtualClient::destinationCount() {
    return VirtualSystem::instance().destinationCount();
}

bool VirtualClient::sourceName(int index, EndpointName& name) {
    return VirtualSystem::instance().sourceAt(index, &name) != 0;
}

bool VirtualClient::destinationName(int index, EndpointName& name) {
    return VirtualSystem::instance().destinationAt(index, &name) != 0;
}

bool VirtualClient::createInputPort(const char*, ReadProc proc, void* context) {
    if (!hasInputPort_)
        gate_.setProcedure(proc, context);
    hasInputPort_ = true;
    return true;
}

bool VirtualClient::connectSource(int index) {
    if (!hasInputPort_)
        return false;
    const std::uint64_t source = VirtualSystem::instance().sourceAt(index);
    if (source == 0)
        return false;
    // Opened before source_ is set: once the id matches, transmit may deliver from another thread
    // at once.
    gate_.open();
    source_ = source;
    return true;
}

void VirtualClient::disconnectSource() {
    gate_.close();
    source_ = 0;
}

void VirtualClient::forgetSource(std::uint64_t id) {
    if (source_ == id)
        disconnectSource();
}

bool VirtualClient::createOutputPort(const char*) {
    hasOutputPort_ = true;
    return true;
}

bool VirtualClient::selectDestination(int index) {
    // Unlike a failed connectSource, a failed selection drops the earlier one: with two
    // destinations, index 2 stores 0 here and send then answers false.
    destination_ = hasOutputPort_ ? VirtualSystem::instance().destinationAt(index) : 0;
    return destination_ != 0;
}

void VirtualClient::clearDestination() {
    destination_ = 0;
}

void VirtualClient::forgetDestination(std::uint64_t id) {
    if (destination_ == id)
        destination_ = 0;
}

bool VirtualClient::send(const unsigned char* bytes, int length) {
    if (destination_ == 0 || length <= 0)
        return false;
    return VirtualSystem::instance().send(destination_, bytes, length);
}

} // namespace MidiSys_vst_rack_qx
