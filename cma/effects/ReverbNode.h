#pragma once

#include "cma/effects/EffectFamilySpecs.h"
#include "cma/effects/EffectParam8Specs.h"
#include "cma/specs/InitialValues.h"
#include "cma/specs/ParamSpecInterface.h"

namespace CMA_vst_rack_qx {

// The reverb of a multi: the reverb effect block ("param16") and its return and pan
// ("param8", after it).
class ReverbNode : public ReverbNodeBase {
public:
    ReverbNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
        : ReverbNodeBase(parent, name) {}

    ModelParams<unsigned char>& getParam8() { return param8_; }

    // Return and pan to their initial values, then the initial bank pair (see initializeBank);
    // every write with the force flag.
    void initialize(bool force) {
        setInitialValues(param8_, force);
        initializeBank(force);
    }

private:
    ParamSpecInterface<unsigned char> param8Spec_{effectReverbParam8Spec};
    ModelParams<unsigned char> param8_{this, "param8", &param8Spec_};
};

} // namespace CMA_vst_rack_qx
