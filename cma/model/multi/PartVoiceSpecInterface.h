#pragma once

#include "cma/specs/ParamSpecInterface.h"

namespace CMA_vst_rack_qx {

// The parameter specification of a multi part's "voice" block (bank select MSB, LSB, program
// number): asked for names with a unit, a program number is shown with its bank position
// ("001(A01)").
class PartVoiceSpecInterface : public ParamSpecInterface<unsigned char> {
public:
    static constexpr unsigned int BankSelectMsbIndex = 0;
    static constexpr unsigned int BankSelectLsbIndex = 1;
    static constexpr unsigned int ProgramNumberIndex = 2;

    PartVoiceSpecInterface();

    const char* nameFromIndex(unsigned int index, unsigned char selector, unsigned char format,
                              unsigned int valueIndex) override;
};

} // namespace CMA_vst_rack_qx
