#pragma once

#include "syssrv/modelsrv/ModelNode.h"

#include <new>
#include <utility>

namespace CMA_vst_rack_qx {

// A node with count child nodes of class T built from (this node, "", args...), for children
// that need more than a parent and a name to be built (their own counts). Children keep their
// creation order as ids 0 ... count - 1, are owned, and are destroyed first to last.
template <typename T> class ModelNodeArgsArray : public ModelSrv_vst_rack_qx::ModelNode {
public:
    template <typename... Args>
    ModelNodeArgsArray(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name,
                       unsigned int count, const Args&... args)
        : ModelNode(parent, name),
          children_(static_cast<T*>(::operator new(sizeof(T) * (count == 0 ? 1 : count)))) {
        try {
            for (; count_ < count; ++count_)
                new (children_ + count_) T(this, "", args...);
        } catch (...) {
            destroyChildren();
            throw;
        }
    }
    ~ModelNodeArgsArray() override { destroyChildren(); }
    ModelNodeArgsArray(const ModelNodeArgsArray&) = delete;
    ModelNodeArgsArray& operator=(const ModelNodeArgsArray&) = delete;

    unsigned int getCount() const { return count_; }
    // The child at position i, or null beyond the last.
    T* at(unsigned int i) { return i < count_ ? children_ + i : nullptr; }

private:
    void destroyChildren() {
        for (unsigned int i = 0; i < count_; ++i)
            children_[i].~T();
        count_ = 0;
        ::operator delete(children_);
        children_ = nullptr;
    }

    unsigned int count_ = 0;
    T* children_;
};

} // namespace CMA_vst_rack_qx
