#pragma once

#include "syssrv/modelsrv/ModelLeafBase.h"
#include "syssrv/modelsrv/ModelValueCoding.h"

namespace ModelSrv_vst_rack_qx {

// A leaf holding one number with its holder field (sizeof(T) padded to 4) and its text item (an
// unsigned decimal number and a space).
template <typename T> class ModelLeaf : public ModelLeafBase<T> {
public:
    ModelLeaf(ModelPart* parent, const char* name) : ModelLeafBase<T>(parent, name) {}

    unsigned int encode(MemoryHolder& holder, const void* value, unsigned int) override {
        ModelValueCoding<T>::encode(holder, value);
        return ModelResult_Success;
    }
    unsigned int decode(MemoryHolder& holder, void* value, unsigned int) override {
        return ModelValueCoding<T>::decode(holder, value) ? ModelResult_Success
                                                          : ModelResult_Failure;
    }
    unsigned int toString(std::ostringstream& out, const void* value, unsigned int) override {
        ModelValueCoding<T>::toString(out, value);
        return ModelResult_Success;
    }
    unsigned int fromString(std::istringstream& in, void* value, unsigned int) override {
        return ModelValueCoding<T>::fromString(in, value) ? ModelResult_Success
                                                          : ModelResult_Failure;
    }
};

} // namespace ModelSrv_vst_rack_qx
