#pragma once

#include "cma/send/EffectTypeJoin.h"
#include "cma/send/system/SystemMasterSyeExSpecinterfaceTable.h"

namespace CMA_vst_rack_qx {

// The system's master effect block (voice state only): its type goes out as the two bytes bank
// MSB, bank LSB.
template <typename T, unsigned int N, const auto& Table, const auto& SpecTable>
class SystemEffectSyeExSpecinterfaceTable
    : public SystemMasterSyeExSpecinterfaceTable<T, N, Table, SpecTable> {
public:
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int,
                              unsigned int index, T value) override {
        return joinEffectType(part, index, value);
    }
};

} // namespace CMA_vst_rack_qx
