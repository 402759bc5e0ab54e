/*
 * Applies a received bank select and program number to a multi part as one step. Bank bytes wait
 * in the assistant's tool for that part, so they outlast the message that brought them, and the
 * program number has to come last to put them into effect.
 */
#include "cma/receive/params/RecevedMultiPartVoice.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/BankSelectManagementTool.h"
#include "cma/assistant/ModelSetAccess.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"

namespace CMA_vst_rack_qx {

bool RecevedMultiPartVoice::isChangeDisturbed(Assistant* assistant) {
    if (!assistant->isStateMulti())
        return false;
    AdditionalParameterModel* additional = additionalModelOf(assistant);
    // Without an additional model there is no setting to consult, and changes are let through.
    if (additional == nullptr)
        return false;
    unsigned char disturb = 0;
    additional->multi.param8.get(disturb, ADD::Multi_ChangeDisturb, false);
    return disturb != 0;
}

void RecevedMultiPartVoice::write(Assistant* assistant, ModelParams<unsigned char>& block,
                                  unsigned int part, const std::uint8_t* data) {
    // Tested before the tool is touched, so a blocked bank byte is not held for later, and a pair
    // held earlier stays as it was.
    if (isChangeDisturbed(assistant))
        return;
    BankSelectManagementTool* tool =
        assistant->getSysExBankSelectTools(static_cast<unsigned char>(part));
    switch (index) {
    case BankSelectMsbIndex:
        tool->setMsb(data[0]);
        return;
    case BankSelectLsbIndex:
        tool->setLsb(data[0]);
        return;
    case ProgramNumberIndex:
        break;
    default:
        ReceivedParams::write(assistant, block, part, data);
        return;
    }

    if (tool->isEffective() &&
        MultiParameterModel::checkBankSelect(tool->getMsb(), tool->getLsb(), true)) {
        block.set(tool->getMsb(), BankSelectMsbIndex, true);
        block.set(tool->getLsb(), BankSelectLsbIndex, true);
    }
    // A refused pair is cleared too, or the next program number would try it again.
    tool->reset();

    MultiParameterModel* multi = multiModelOf(assistant);
    MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr;
    if (node == nullptr)
        return;
    unsigned int count = 0;
    // Looked up after the bank writes, so that the program limit belongs to the bank just
    // selected.
    const unsigned int bank = node->currentBankSelectIndx(count, true);
    if (bank >= MultiParameterModel::voiceBankSelSum)
        return;
    const unsigned char programs = MultiParameterModel::voiceProgramNumberSum[bank];
    // In a bank of 64 programs, a received 100 is stored as 63.
    const unsigned char program = data[0] < programs ? data[0] : programs - 1;
    block.set(program, ProgramNumberIndex, true);
}

} // namespace CMA_vst_rack_qx
