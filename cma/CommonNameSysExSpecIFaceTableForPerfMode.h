#pragma once

#include "cma/MeassageSpecInterface.h"

#include "syssrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

// The multi's name, sent only in the multi state: one address per character position and one
// data byte per character.
template <unsigned int N, const unsigned char* const (&NameTable)[N]>
class CommonNameSysExSpecIFaceTableForPerfMode : public MeassageSpecInterface<unsigned char> {
public:
    unsigned int parameterSum() override { return N; }
    bool isCommandToModeExists(unsigned int state) override {
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
    }
    const unsigned char* address(unsigned int state, unsigned int index) override {
        return isCommandToModeExists(state) && index < N ? NameTable[index] : nullptr;
    }
    void setValue(unsigned int, unsigned int, SysExMessageBuffer* message,
                  unsigned int value) override {
        if (message != nullptr) {
            message->setData(static_cast<unsigned char>(value));
        }
    }
};

} // namespace CMA_vst_rack_qx
