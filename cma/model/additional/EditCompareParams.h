#pragma once

#include "cma/model/ModelParams.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/specs/InitialValues.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

// An 8-bit block whose parameter ModeIndex is an edit state ("Mode Edit/Compare", EditFlag).
// Compare mode is entered only from the edited state and left only back to it: a value that
// would step straight between not edited and comparing is refused, so the set is dropped, the
// stored state stays and nothing is broadcast. Every value is first clamped to its parameter's
// range; the other parameters follow their specification alone.
template <unsigned int ModeIndex> class EditCompareParams : public ModelParams<unsigned char> {
public:
    using ModelParams<unsigned char>::ModelParams;

    bool correctMemoryChild(void* value, unsigned int index) override {
        if (!ModelParams<unsigned char>::correctMemoryChild(value, index))
            return false;
        if (index != ModeIndex)
            return true;
        unsigned char stored = EditFlag_Off;
        // Nothing stored yet (no memory laid out): nothing to protect.
        if (get(stored, index, false) != ModelSrv_vst_rack_qx::ModelResult_Success)
            return true;
        const unsigned char incoming = *static_cast<const unsigned char*>(value);
        return !((stored == EditFlag_Off && incoming == EditFlag_Compare) ||
                 (stored == EditFlag_Compare && incoming == EditFlag_Off));
    }

    // Every parameter to its initial value in index order; a stored comparing state first steps
    // to edited, the only way the rule lets it reach not edited (subscribers see both steps).
    void setToInitialValues(bool force) {
        setInitialValues(*this, force, [&](unsigned int i) {
            unsigned char stored = EditFlag_Off;
            if (i == ModeIndex &&
                get(stored, i, false) == ModelSrv_vst_rack_qx::ModelResult_Success &&
                stored == EditFlag_Compare)
                set(EditFlag_On, i, force);
        });
    }
};

} // namespace CMA_vst_rack_qx
