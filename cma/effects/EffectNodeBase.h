#pragma once

#include "cma/effects/EffectNodelParams.h"
#include "cma/effects/EffectParameterSpecTableInterface.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// One effect block: a node with the block's spec object and its "param16" leaf, whose
// elements are bank MSB, bank LSB, type, category, preset and the effect parameters of the
// current type. The node joins parent under name; the leaf starts with update on and reflect
// off. The specification belongs to this block alone.
template <typename T, auto TypeTable, unsigned int TypeCount, unsigned int ParamCount,
          auto BankTable, auto CategoryTable, unsigned int CategoryCount, unsigned int InitialType>
class EffectNodeBase : public ModelSrv_vst_rack_qx::ModelNode {
public:
    using Spec = EffectParameterSpecTableInterface<T, TypeTable, TypeCount, ParamCount, BankTable,
                                                   CategoryTable, CategoryCount, InitialType>;
    class ExceptionalParams : public EffectNodelParams<T> {
    public:
        using EffectNodelParams<T>::EffectNodelParams;
    };

    EffectNodeBase(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
        : ModelNode(parent, name) {}
    EffectNodeBase(const EffectNodeBase&) = delete;
    EffectNodeBase& operator=(const EffectNodeBase&) = delete;

    Spec& getSpec() { return spec_; }
    ExceptionalParams& getParam16() { return param16_; }

protected:
    // Writes the initial bank pair (MSB, then LSB) with the force flag. With force the LSB
    // always runs the type chain, so the block ends with the initial type and its first
    // preset; without it an unchanged pair leaves the block as it is.
    void initializeBank(bool force) {
        const T msb = spec_.initial(Spec::kMsb);
        const T lsb = spec_.initial(Spec::kLsb);
        param16_.set(msb, Spec::kMsb, force);
        param16_.set(lsb, Spec::kLsb, force);
    }

private:
    Spec spec_;
    ExceptionalParams param16_{this, "param16", &spec_};
};

} // namespace CMA_vst_rack_qx
