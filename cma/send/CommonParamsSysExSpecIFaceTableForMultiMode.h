#pragma once

#include "cma/send/MeassageSpecInterface.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

// A block sent only in the multi state, at the addresses of its multi table (null: not sent).
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char (&SpecTable)[N]>
class CommonParamsSysExSpecIFaceTableForMultiMode : public MeassageSpecInterface<T> {
public:
    CommonParamsSysExSpecIFaceTableForMultiMode() : MeassageSpecInterface<T>(SpecTable) {}

    unsigned int parameterSum() override { return N; }
    bool isCommandToModeExists(unsigned int state) override {
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
    }
    const unsigned char* address(unsigned int state, unsigned int index) override {
        return isCommandToModeExists(state) && index < N ? MultiTable[index] : nullptr;
    }
};

} // namespace CMA_vst_rack_qx
