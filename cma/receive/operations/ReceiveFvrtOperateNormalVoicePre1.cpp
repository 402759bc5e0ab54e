/*
 * Turns a received favourite message into one flag write on a stored voice. parameterChange hands
 * the row from the virtual bankRow, the low address byte as program and the first data byte as
 * flag to the static setContentFavoriteFlag, which checks all three before it asks for the content
 * service. The bank handlers derived from this one change only the row, so the range checks hold
 * for them too.
 */
#include "cma/receive/operations/ReceiveFvrtOperateNormalVoicePre1.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/receive/ReceiveResult.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContentTypes.h"

namespace CMA_vst_rack_qx {

namespace {

using Banks = MultiParameterModel;

// The content number of a stored voice: bank select MSB, LSB and program, a byte each.
unsigned int voiceContentNumber(unsigned char msb, unsigned char lsb, unsigned char program) {
    // Bank 63/8 with program 5 gives 0x3F0805; the program fills the low byte, so it can be or-ed
    // in without a carry.
    return ((static_cast<unsigned int>(msb) << 8) + lsb) << 8 | program;
}

} // namespace

int ReceiveFvrtOperateNormalVoicePre1::parameterChange(Assistant* assistant,
                                                       const std::uint8_t* address,
                                                       const std::uint8_t* data) {
    // The flag check ignores a message without a flag byte: its end byte is above 3.
    setContentFavoriteFlag(assistant, bankRow(), address[2], data[0]);
    return ReceiveResult_Handled;
}

int ReceiveFvrtOperateNormalVoicePre1::request(Assistant* /*assistant*/,
                                               const std::uint8_t* /*address*/) {
    return ReceiveResult_Handled;
}

void ReceiveFvrtOperateNormalVoicePre1::setContentFavoriteFlag(Assistant* assistant,
                                                               std::uint32_t row,
                                                               std::uint32_t program,
                                                               unsigned int flag) {
    // The row must be tested first because the next test indexes voiceProgramNumberSum with it. A
    // bank of 128 programs accepts 0 to 127.
    if (row >= Banks::voiceBankSelSum || program >= Banks::voiceProgramNumberSum[row] ||
        flag >= FavoriteFlagSum) {
        return;
    }
    ContSrv_vst_rack_qx::Work* work = assistant != nullptr ? assistant->getWork() : nullptr;
    if (work == nullptr) {
        return;
    }
    const unsigned int content =
        voiceContentNumber(Banks::voiceBankSelTable[row][0], Banks::voiceBankSelTable[row][1],
                           static_cast<unsigned char>(program));
    work->setContentFavoriteFlag(ContSrv_vst_rack_qx::ContType_Voice, content, flag, true);
}

} // namespace CMA_vst_rack_qx
