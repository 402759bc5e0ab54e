#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>
#include <map>

namespace CMA_vst_rack_qx {

// Entries of the receive tree by one address byte. One entry object may stand under several
// keys (a part node under sixteen mid bytes); the map owns each object once.
using ReceiveEntryMap = std::map<std::uint8_t, MIDIBase*>;

// Deletes every distinct entry of entries once, in key order, and empties the map.
void deleteReceiveEntries(ReceiveEntryMap& entries);
// Whether entry stands under any key of entries.
bool holdsReceiveEntry(const ReceiveEntryMap& entries, const MIDIBase* entry);
// Places entry under key. The map takes entry in every case: when key already has an entry,
// that one stays, and entry is deleted unless it already stands under another key.
void placeReceiveEntry(ReceiveEntryMap& entries, std::uint8_t key, MIDIBase* entry);

} // namespace CMA_vst_rack_qx
