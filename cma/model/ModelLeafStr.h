#pragma once

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelLeafString.h"

#include <cstring>

namespace CMA_vst_rack_qx {

// A name leaf of N bytes (text and terminator) with the update and reflect switches of the
// parameter blocks for raw incoming texts.
template <unsigned int N> class ModelLeafStr : public ModelSrv_vst_rack_qx::ModelLeafString<N> {
public:
    using Base = ModelSrv_vst_rack_qx::ModelLeafString<N>;
    using Base::Base;

    void enableUpdate(bool on) { update_ = on; }
    void enableReflect(bool on) { reflect_ = on; }
    bool isUpdateEnabled() const { return update_; }
    bool isReflectEnabled() const { return reflect_; }

    // Update off: the text is dropped. Reflect on: the text goes to the first updater (index
    // 0) and is not stored. Answers N in every case.
    unsigned int deserialize(const void* src, unsigned int index,
                             ModelSrv_vst_rack_qx::ModelRoot* root, bool force) override {
        if (!update_)
            return N;
        if (reflect_) {
            ModelSrv_vst_rack_qx::ModelUpdater<char*>* first = nullptr;
            this->forEachUpdater([&](ModelSrv_vst_rack_qx::ModelUpdater<char*>* u) {
                if (first == nullptr)
                    first = u;
            });
            if (first != nullptr) {
                // The incoming image need not be terminated; hand on a terminated copy.
                char text[N];
                std::memcpy(text, src, N);
                text[N - 1] = '\0';
                first->update(this, static_cast<const char*>(text), 0);
            }
            return N;
        }
        Base::deserialize(src, index, root, force);
        return N;
    }

private:
    bool reflect_ = false;
    bool update_ = true;
};

} // namespace CMA_vst_rack_qx
