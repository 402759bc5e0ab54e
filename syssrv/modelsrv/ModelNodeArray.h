#pragma once

#include "syssrv/modelsrv/ModelNode.h"

#include <new>

namespace ModelSrv_vst_rack_qx {

// A node with a fixed array of count child nodes of class T (constructed with this node as
// parent and no name, so their ids are 0 ... count - 1). The children are owned and destroyed
// last to first. N does not change the behaviour.
template <typename T, unsigned int N> class ModelNodeArray : public ModelNode {
public:
    ModelNodeArray(ModelPart* parent, const char* name, unsigned int count = N)
        : ModelNode(parent, name), childCount(0),
          childArray(static_cast<T*>(::operator new(sizeof(T) * (count == 0 ? 1 : count)))) {
        for (; childCount < count; ++childCount) {
            new (childArray + childCount) T(this, nullptr);
        }
    }
    ~ModelNodeArray() override {
        while (childCount > 0) {
            childArray[--childCount].~T();
        }
        ::operator delete(childArray);
    }

    unsigned int getCount() const { return childCount; }
    // The child at position i (0 ... count - 1).
    T& operator[](unsigned int i) { return childArray[i]; }

private:
    unsigned int childCount;
    T* childArray;
};

} // namespace ModelSrv_vst_rack_qx
