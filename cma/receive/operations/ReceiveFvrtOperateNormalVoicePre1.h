#pragma once

#include "cma/receive/SysExMidBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The instrument's favourite mark on a voice, 71 mm ll with flag data[0]: 0 none, 1 both
// categories, 2 the first, 3 the second. Each handler stands for one voice bank (a row of the
// multi model's voice bank table) under its middle byte and takes the low byte, the program,
// itself; this one is preset bank 1. The mark is written into the content service's record of
// the stored voice. A program beyond the bank, a flag above 3 or a message without its data
// byte is ignored. Both calls answer ReceiveResult_Handled; requests do nothing.
class ReceiveFvrtOperateNormalVoicePre1 : public SysExMidBase {
public:
    static constexpr unsigned int FavoriteFlagSum = 4;

    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;

    // Marks program of the bank in row with flag in the content service of the assistant, with
    // the service's table rewritten; the service's answer is not looked at. Nothing for a row
    // beyond the table, a program beyond the bank, a flag above 3, or without a content service.
    static void setContentFavoriteFlag(Assistant* assistant, std::uint32_t row,
                                       std::uint32_t program, unsigned int flag);

protected:
    // The row of the voice bank table this handler marks.
    virtual std::uint32_t bankRow() const { return 0; }
};

// The favourite handler of the voice bank in Row of the voice bank table.
template <std::uint32_t Row>
class ReceiveFvrtOperateBank : public ReceiveFvrtOperateNormalVoicePre1 {
protected:
    std::uint32_t bankRow() const override { return Row; }
};

using ReceiveFvrtOperateNormalVoicePre2 = ReceiveFvrtOperateBank<1>;
using ReceiveFvrtOperateNormalVoicePre3 = ReceiveFvrtOperateBank<2>;
using ReceiveFvrtOperateNormalVoicePre4 = ReceiveFvrtOperateBank<3>;
using ReceiveFvrtOperateNormalVoicePre5 = ReceiveFvrtOperateBank<4>;
using ReceiveFvrtOperateNormalVoicePre6 = ReceiveFvrtOperateBank<5>;
using ReceiveFvrtOperateNormalVoicePre7 = ReceiveFvrtOperateBank<6>;
using ReceiveFvrtOperateNormalVoicePre8 = ReceiveFvrtOperateBank<7>;
using ReceiveFvrtOperateNormalVoiceUser1 = ReceiveFvrtOperateBank<8>;
using ReceiveFvrtOperateNormalVoiceUser2 = ReceiveFvrtOperateBank<9>;
using ReceiveFvrtOperateNormalVoiceUser3 = ReceiveFvrtOperateBank<10>;
using ReceiveFvrtOperateNormalVoiceGm = ReceiveFvrtOperateBank<11>;
using ReceiveFvrtOperateDrumVoiceGm = ReceiveFvrtOperateBank<12>;
using ReceiveFvrtOperateDrumVoicePre = ReceiveFvrtOperateBank<13>;
using ReceiveFvrtOperateDrumVoiceUser = ReceiveFvrtOperateBank<14>;

} // namespace CMA_vst_rack_qx
