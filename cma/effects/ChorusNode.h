#pragma once

#include "cma/effects/EffectFamilySpecs.h"
#include "cma/effects/EffectParam8Specs.h"
#include "cma/specs/InitialValues.h"
#include "cma/specs/ParamSpecInterface.h"

namespace CMA_vst_rack_qx {

// The chorus of a multi: the chorus effect block ("param16") and its return, pan and send to
// the reverb ("param8", after it).
class ChorusNode : public ChorusNodeBase {
public:
    ChorusNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
        : ChorusNodeBase(parent, name) {}

    ModelParams<unsigned char>& getParam8() { return param8_; }

    // Return, pan and send to their initial values, then the initial bank pair; every write
    // with the force flag.
    void initialize(bool force) {
        setInitialValues(param8_, force);
        initializeBank(force);
    }

private:
    ParamSpecInterface<unsigned char> param8Spec_{effectChorusParam8Spec};
    ModelParams<unsigned char> param8_{this, "param8", &param8Spec_};
};

} // namespace CMA_vst_rack_qx
