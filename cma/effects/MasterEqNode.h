#pragma once

#include "cma/effects/EffectParam8Specs.h"
#include "cma/model/ExceptionalParam8Base.h"
#include "cma/specs/InitialValues.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// The master EQ of a multi or of the system settings: one "param8" block of 18 parameters.
class MasterEqNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    // The EQ block. While its correct-type switch is on (the default), a low band set to
    // "peak" cannot take a frequency below "63Hz": a low frequency of 9 or less written while
    // the stored low shape is "peak" becomes 10. Loaders of stored blocks switch the rule off
    // so that stored values are taken as they are.
    class ExceptionalParam8 : public ExceptionalParam8Base {
    public:
        using ExceptionalParam8Base::ExceptionalParam8Base;
        bool correctMemoryChild(void* value, unsigned int index) override;
    };

    static constexpr unsigned int kLowFrequency = 1;
    static constexpr unsigned int kLowShape = 3;
    static constexpr unsigned char kPeak = 1;
    static constexpr unsigned char kLowestPeakFrequency = 10;

    MasterEqNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
        : ModelNode(parent, name) {}
    MasterEqNode(const MasterEqNode&) = delete;
    MasterEqNode& operator=(const MasterEqNode&) = delete;

    ExceptionalParam8& getParam8() { return param8_; }

    // Every parameter, in index order, to its initial value with the force flag.
    void initialize(bool force) { setInitialValues<unsigned char>(param8_, force); }

private:
    ParamSpecInterface<unsigned char> spec_{masterEqParam8Spec};
    ExceptionalParam8 param8_{this, "param8", &spec_};
};

} // namespace CMA_vst_rack_qx
