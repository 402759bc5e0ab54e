#pragma once

#include "cma/send/MeassageSpecInterface.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <iterator>

namespace CMA_vst_rack_qx {

// The master EQ or master effect of the system settings, which only the voice state uses (the
// multi state sends the multi's own). N is the count parameterSum() reports; the address and
// data-size tables may be shorter, and an index beyond them has no address.
template <typename T, unsigned int N, const auto& Table, const auto& SpecTable>
class SystemMasterSyeExSpecinterfaceTable : public MeassageSpecInterface<T> {
public:
    SystemMasterSyeExSpecinterfaceTable() : MeassageSpecInterface<T>(SpecTable) {}

    unsigned int parameterSum() override { return N; }
    bool isCommandToModeExists(unsigned int state) override {
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
    }
    const unsigned char* address(unsigned int state, unsigned int index) override {
        return isCommandToModeExists(state) && index < std::size(Table) ? Table[index] : nullptr;
    }
};

} // namespace CMA_vst_rack_qx
