#pragma once

#include "syssrv/modelsrv/ModelRoot.h"

#include <memory>

namespace CMA_vst_rack_qx {

// Ends an owned model root the way roots are ended: stopped, then released (deleted with its
// last reference).
struct ModelRootRelease {
    void operator()(ModelSrv_vst_rack_qx::ModelRoot* root) const {
        if (root == nullptr)
            return;
        root->stop();
        ModelSrv_vst_rack_qx::ModelRoot::releaseModel(root);
    }
};

// An owned model root of class M.
template <typename M> using OwnedModelRoot = std::unique_ptr<M, ModelRootRelease>;

} // namespace CMA_vst_rack_qx
