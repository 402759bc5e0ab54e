#pragma once

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelLeaf.h"

namespace ModelSrv_vst_rack_qx {

// A one-value leaf kept between two limits. Limit mode 0 stores Low for Low and High for any
// other value (a flag); mode 1 refuses values above High with ModelResult_Refused; other modes
// store values unchanged. Steps move between the two limits and stop there.
template <typename T, T Low, T High> class ModelLeafLimit : public ModelLeaf<T> {
public:
    static constexpr unsigned int LimitMode_Flag = 0;
    static constexpr unsigned int LimitMode_Refuse = 1;

    ModelLeafLimit(ModelPart* parent, const char* name, unsigned int mode = LimitMode_Flag)
        : ModelLeaf<T>(parent, name), mode_(mode) {}

    unsigned int set(const T& value, bool force) override {
        T stored = value;
        if (mode_ == LimitMode_Flag)
            stored = value == Low ? Low : High;
        else if (mode_ == LimitMode_Refuse && value > High)
            return ModelResult_Refused;
        return this->setToServer(&stored, ModelPartIndex_All, this->getRoot(), force);
    }
    unsigned int inc(bool force) override {
        T value{};
        this->get(value, false);
        if (value >= High)
            return ModelResult_Success;
        return set(High, force);
    }
    unsigned int dec(bool force) override {
        T value{};
        this->get(value, false);
        if (value <= Low)
            return ModelResult_Success;
        return set(Low, force);
    }
    unsigned int maximum(T& value) override {
        value = High;
        return 1;
    }
    unsigned int minimum(T& value) override {
        value = Low;
        return 1;
    }
    unsigned int limitMode() const { return mode_; }

private:
    unsigned int mode_;
};

} // namespace ModelSrv_vst_rack_qx
