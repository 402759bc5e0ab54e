#pragma once

#include <QHashFunctions>

// A leaf of the parameter model as the memory API addresses it: a model part
// (ModelSrv_vst_rack_qx::ModelPart, held untyped and not owned) and the index of the value inside
// it (0 for a part that holds one value). A null part stands for no leaf.
struct TMemLeaf {
    void* part = nullptr;
    int index = 0;

    friend bool operator==(const TMemLeaf&, const TMemLeaf&) = default;
};

inline size_t qHash(const TMemLeaf& leaf, size_t seed = 0) noexcept {
    return qHashMulti(seed, leaf.part, leaf.index);
}
