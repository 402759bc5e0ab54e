#pragma once

#include "memapi/IMemAPI.h"
#include "modelservice/TMemLeaf.h"

#include <QHash>

#include <optional>
#include <vector>

// The address each registered leaf stands for, found from the leaf. Every change of a model leaf
// asks this, so a part's numbered leaves (a block's parameters, numbered from 0) sit in a table
// by number; other indexes (a part's single value) are hashed.
class LeafAddressMap {
public:
    using Address = IMemAPI::TSingleBaseAddress;

    // A leaf keeps the address it was registered with first.
    void insert(const TMemLeaf& leaf, const Address& address);
    // The leaf's address, or null when it has none.
    const Address* find(const TMemLeaf& leaf) const;

private:
    // Numbers beyond this are hashed as well, so that a stray large index costs no table.
    static constexpr int kTableLimit = 4096;
    struct PartAddresses {
        std::vector<std::optional<Address>> numbered;
        QHash<int, Address> other;
    };
    QHash<void*, PartAddresses> parts;
};
