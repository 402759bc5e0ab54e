#pragma once

#include "syssrv/modelsrv/ModelRoot.h"

namespace ModelSrv_vst_rack_qx {

// Borrows the root's payload and reply holders for one event; both come back cleared.
class ModelRoot::HolderLease {
public:
    explicit HolderLease(ModelRoot& root) : root(root), depth(root.holderDepth++) {
        while (root.holders.size() < 2u * (depth + 1u)) {
            root.holders.push_back(std::make_unique<MemoryHolder>(ReplySize));
        }
        payload().clear();
        reply().clear();
    }
    ~HolderLease() { --root.holderDepth; }
    HolderLease(const HolderLease&) = delete;
    HolderLease& operator=(const HolderLease&) = delete;

    MemoryHolder& payload() { return *root.holders[2u * depth]; }
    MemoryHolder& reply() { return *root.holders[2u * depth + 1u]; }

private:
    ModelRoot& root;
    unsigned int depth;
};

} // namespace ModelSrv_vst_rack_qx
