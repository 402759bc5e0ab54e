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

} // namespace MidiSys_vst_rack_qx
