#include "cma/receive/ReceiveEntryMap.h"

#include <algorithm>
#include <vector>

namespace CMA_vst_rack_qx {

void deleteReceiveEntries(ReceiveEntryMap& entries) {
    // Runs of keys share one object, and a shared object need not stand under neighbouring keys:
    // remember every object deleted so far.
    std::vector<MIDIBase*> deleted;
    deleted.reserve(entries.size());
    for (auto& [key, entry] : entries) {
        if (entry != nullptr && std::find(deleted.begin(), deleted.end(), entry) == deleted.end()) {
            deleted.push_back(entry);
            delete entry;
        }
        entry = nullptr;
    }
    entries.clear();
}

bool holdsReceiveEntry(const ReceiveEntryMap& entries, const MIDIBase* entry) {
    return std::any_of(entries.begin(), entries.end(),
                       [entry](const auto& kv) { return kv.second == entry; });
}

void placeReceiveEntry(ReceiveEntryMap& entries, std::uint8_t key, MIDIBase* entry) {
    if (entry == nullptr) {
        return;
    }
    auto [position, inserted] = entries.emplace(key, entry);
    if (!inserted && position->second != entry && !holdsReceiveEntry(entries, entry)) {
        delete entry;
    }
}

} // namespace CMA_vst_rack_qx
