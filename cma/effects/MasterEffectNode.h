#pragma once

#include "cma/effects/EffectFamilySpecs.h"
#include "cma/effects/EffectParam8Specs.h"
#include "cma/specs/InitialValues.h"
#include "cma/specs/ParamSpecInterface.h"

namespace CMA_vst_rack_qx {

// The master effect of a multi or of the system settings: the master effect block ("param16")
// and its on/off switch ("param8", after it).
class MasterEffectNode : public MasterEffectNodeBase {
public:
    MasterEffectNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
        : MasterEffectNodeBase(parent, name) {}

    ModelParams<unsigned char>& getParam8() { return param8_; }

    // The switch to its initial value, then the initial bank pair; every write with the force
    // flag.
    void initialize(bool force) {
        setInitialValues(param8_, force);
        initializeBank(force);
    }

private:
    ParamSpecInterface<unsigned char> param8Spec_{effectMasterParam8Spec};
    ModelParams<unsigned char> param8_{this, "param8", &param8Spec_};
};

} // namespace CMA_vst_rack_qx
