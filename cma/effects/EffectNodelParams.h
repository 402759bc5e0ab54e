#pragma once

#include "cma/model/ModelParams.h"

#include <cstring>
#include <sstream>
#include <string>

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
        this->setEachToServer(root, first, last, true, [&](unsigned int i, T& value) {
            value = spec->initial(i);
            return true;
        });
    }

    // An empty slot is written as its placeholder name, which no value of the slot has; it is
    // read back as 0, so that a saved block reads past its empty slots.
    unsigned int fromStringChild(std::istringstream& in, void* element,
                                 unsigned int index) override {
        auto* spec = this->getSpec();
        if (index < this->getElementSum() && spec->sum(index) == 0 &&
            skipItem(in, spec->nameFromValue(index, 255, 0, T{}))) {
            *static_cast<T*>(element) = T{};
            return ModelSrv_vst_rack_qx::ModelResult_Success;
        }
        return ModelParams<T>::fromStringChild(in, element, index);
    }

private:
    // Consumes text when it is the next item of the stream (the stream may still stand on the
    // delimiter that ended the previous item).
    static bool skipItem(std::istringstream& in, const char* text) {
        using ModelSrv_vst_rack_qx::delmtr;
        const std::streampos at = in.tellg();
        if (text == nullptr || text[0] == '\0' || at < 0)
            return false;
        const std::string& all = in.str();
        std::size_t from = static_cast<std::size_t>(at);
        if (all.compare(from, std::strlen(delmtr), delmtr) == 0)
            from += std::strlen(delmtr);
        const std::size_t length = std::strlen(text);
        if (all.compare(from, length, text) != 0)
            return false;
        std::size_t end = from + length;
        if (end < all.size()) {
            if (all.compare(end, std::strlen(delmtr), delmtr) != 0)
                return false;
            end += std::strlen(delmtr);
        }
        in.seekg(static_cast<std::streamoff>(end));
        return true;
    }
};

} // namespace CMA_vst_rack_qx
