#pragma once

#include "syssrv/modelsrv/ModelLeavesBase.h"
#include "syssrv/modelsrv/ModelValueCoding.h"

namespace ModelSrv_vst_rack_qx {

// An array of N numbers with element codings: per element a holder field of sizeof(T) padded to
// 4 bytes (so one byte takes 4) and a text item of an unsigned decimal number and a space.
template <typename T, unsigned int N> class ModelLeaves : public ModelLeavesBase<T> {
public:
    ModelLeaves(ModelPart* parent, const char* name, const char* const* names = nullptr)
        : ModelLeavesBase<T>(parent, name, names, N) {}

    // Adds or subtracts 1 (wrapping) at one element.
    unsigned int inc(unsigned int index, bool force) override { return step(index, force, 1); }
    unsigned int dec(unsigned int index, bool force) override { return step(index, force, -1); }

    unsigned int encodeChild(MemoryHolder& holder, const void* value) override {
        ModelValueCoding<T>::encode(holder, value);
        return ModelResult_Success;
    }
    unsigned int decodeChild(MemoryHolder& holder, void* value) override {
        return ModelValueCoding<T>::decode(holder, value) ? ModelResult_Success
                                                          : ModelResult_Failure;
    }
    unsigned int toStringChild(std::ostringstream& out, const void* value, unsigned int) override {
        ModelValueCoding<T>::toString(out, value);
        return ModelResult_Success;
    }
    unsigned int fromStringChild(std::istringstream& in, void* value, unsigned int) override {
        return ModelValueCoding<T>::fromString(in, value) ? ModelResult_Success
                                                          : ModelResult_Failure;
    }

private:
    unsigned int step(unsigned int index, bool force, int delta) {
        T value{};
        this->get(value, index, false);
        return this->set(static_cast<T>(value + delta), index, force);
    }
};

} // namespace ModelSrv_vst_rack_qx
