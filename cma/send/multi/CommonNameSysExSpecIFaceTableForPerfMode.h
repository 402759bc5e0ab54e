#pragma once

#include "cma/send/NameSysExSpecInterface.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

// The multi's name, sent only in the multi state: one address per character position and one
// data byte per character.
template <unsigned int N, const unsigned char* const (&NameTable)[N]>
class CommonNameSysExSpecIFaceTableForPerfMode : public NameSysExSpecInterface<N> {
public:
    bool isCommandToModeExists(unsigned int state) override {
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
    }
    const unsigned char* address(unsigned int state, unsigned int index) override {
        return isCommandToModeExists(state) && index < N ? NameTable[index] : nullptr;
    }
};

} // namespace CMA_vst_rack_qx
