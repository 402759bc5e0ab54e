#pragma once

#include "cma/ModelParams.h"

namespace CMA_vst_rack_qx {

// The parameter leaf of an effect block. Loading a preset writes every effect parameter with
// force, so that each one is stored and forwarded even when its value does not change (the
// instrument is told the whole preset).
template <typename T> class EffectNodelParams : public ModelParams<T> {
public:
    using ModelParams<T>::ModelParams;

    // Sets every element from first to last to its spec's initial value, with force.
    void initilalize(ModelRoot* root, unsigned int first, unsigned int last) override {
        auto* spec = this->getSpec();
        for (unsigned int i = first; i <= last && i < this->getElementSum(); ++i) {
            T value = spec->initial(i);
            this->setToServer(&value, i, root, true);
            if (i == last)
                break;
        }
    }
};

} // namespace CMA_vst_rack_qx
