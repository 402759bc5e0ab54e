#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of a multi part's voice selection (0 bank select MSB, 1 LSB, 2 program number);
// the part is the address's middle byte. In the multi state nothing is taken while the
// additional model's "Change Disturb" is on. A received bank select byte is held in the part's
// bank-select tool of the assistant until a program number arrives; the program number then
// writes the held pair first when it is a selectable voice bank, clears the tool either way,
// and writes the program number, kept below the part's bank's program count, when the part's
// bank is a selectable one (otherwise nothing). A request is standard.
class RecevedMultiPartVoice
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiPartVoice, 0x00> {
public:
    static constexpr std::uint32_t BankSelectMsbIndex = 0;
    static constexpr std::uint32_t BankSelectLsbIndex = 1;
    static constexpr std::uint32_t ProgramNumberIndex = 2;

    using ReceivedParams::ReceivedParams;

protected:
    void write(Assistant* assistant, ModelParams<unsigned char>& block, unsigned int part,
               const std::uint8_t* data) override;

private:
    static bool isChangeDisturbed(Assistant* assistant);
};

} // namespace CMA_vst_rack_qx
