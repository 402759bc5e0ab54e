#pragma once

#include "cma/send/MeassageSpecInterface.h"

namespace CMA_vst_rack_qx {

// Appends one character of a name as the message's single data byte.
inline void setNameCharacter(SysExMessageBuffer* message, unsigned int value) {
    if (message != nullptr) {
        message->setData(static_cast<unsigned char>(value));
    }
}

// A name sent one character per parameter change: N character positions, one data byte each.
template <unsigned int N>
class NameSysExSpecInterface : public MeassageSpecInterface<unsigned char> {
public:
    unsigned int parameterSum() override { return N; }
    void setValue(unsigned int, unsigned int, SysExMessageBuffer* message,
                  unsigned int value) override {
        setNameCharacter(message, value);
    }
};

} // namespace CMA_vst_rack_qx
