/*
 * Remembers which address each leaf was first registered under. Both methods pick the part and
 * then apply one and the same index test, so a leaf is sought where it was stored.
 */
#include "modelservice/LeafAddressMap.h"

#include "modelservice/AddressMaps.h"

void LeafAddressMap::insert(const TMemLeaf& leaf, const Address& address) {
    PartAddresses& part = parts[leaf.part];
    if (leaf.index < 0 || leaf.index >= kTableLimit) {
        if (!part.other.contains(leaf.index))
            part.other.insert(leaf.index, address);
        return;
    }
    const auto at = static_cast<std::size_t>(leaf.index);
    if (at >= part.numbered.size())
        part.numbered.resize(at + 1);
    if (!part.numbered[at])
        part.numbered[at] = address;
}

// The pointer leads into the map's own storage, which a later insert may move, so don't keep it
// across one.
const LeafAddressMap::Address* LeafAddressMap::find(const TMemLeaf& leaf) const {
    const PartAddresses* part = AddressMaps::find(parts, leaf.part);
    if (!part)
        return nullptr;
    if (leaf.index < 0 || leaf.index >= kTableLimit)
        return AddressMaps::find(part->other, leaf.index);
    const auto at = static_cast<std::size_t>(leaf.index);
    return at < part->numbered.size() && part->numbered[at] ? &*part->numbered[at] : nullptr;
}
