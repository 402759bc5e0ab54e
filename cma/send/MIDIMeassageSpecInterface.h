#pragma once

#include "cma/send/MeassageSpecInterface.h"

namespace CMA_vst_rack_qx {

// A block sent in every state at the addresses of its one table (null: not sent).
template <typename T, unsigned int N, const unsigned char* const (&Table)[N],
          const unsigned char (&SpecTable)[N]>
class MIDIMeassageSpecInterface : public MeassageSpecInterface<T> {
public:
    MIDIMeassageSpecInterface() : MeassageSpecInterface<T>(SpecTable) {}

    unsigned int parameterSum() override { return N; }
    bool isCommandToModeExists(unsigned int) override { return true; }
    bool isCommandToParameterExists(unsigned int, unsigned int index) override {
        return index < N && Table[index] != nullptr;
    }
    const unsigned char* address(unsigned int, unsigned int index) override {
        return index < N ? Table[index] : nullptr;
    }
};

} // namespace CMA_vst_rack_qx
