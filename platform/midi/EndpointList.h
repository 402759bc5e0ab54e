#pragma once

#include "platform/midi/MidiClient.h"

#include <string>
#include <vector>

namespace MidiSys_vst_rack_qx {

// One endpoint as a back end found it: its names and the address the back end connects to.
template <typename Address> struct ListedEndpoint {
    EndpointName name;
    Address address;
};

template <typename Address> using EndpointList = std::vector<ListedEndpoint<Address>>;

// The entry at index, or null when there is none.
template <typename Address>
const ListedEndpoint<Address>* endpointAt(const EndpointList<Address>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Copies the names of the entry at index; false when there is none.
template <typename Address>
bool nameAt(const EndpointList<Address>& list, int index, EndpointName& name) {
    const ListedEndpoint<Address>* found = endpointAt(list, index);
    if (found)
        name = found->name;
    return found != nullptr;
}

} // namespace MidiSys_vst_rack_qx
