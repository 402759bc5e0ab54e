#include "cma/receive/operations/ReceiveVoiceOperateVoiceChange.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

namespace CMA_vst_rack_qx {

namespace {

enum VoiceSelectIndex : std::uint8_t { BankSelectMsb, BankSelectLsb, ProgramNumber };

MultiParameterModel::PartNode* firstPart(Assistant* assistant) {
    MultiParameterModel* multi = multiModelOf(assistant);
    return multi != nullptr ? multi->part(0) : nullptr;
}

} // namespace

int ReceiveVoiceOperateVoiceChange::parameterChange(Assistant* assistant,
                                                    const std::uint8_t* address,
                                                    const std::uint8_t* data) {
    if (!hasDataBytes(data, 1)) {
        return ReceiveResult_RefusedContent;
    }
    BankSelectManagementTool* bank = assistant->getSysExBankSelectTools(0);
    switch (address[2]) {
    case BankSelectMsb:
        bank->setMsb(data[0]);
        return ReceiveResult_Handled;
    case BankSelectLsb:
        bank->setLsb(data[0]);
        return ReceiveResult_Handled;
    case ProgramNumber:
        break;
    default:
        return ReceiveResult_Handled;
    }
    MultiParameterModel::PartNode* part = firstPart(assistant);
    if (part == nullptr) {
        bank->reset();
        return ReceiveResult_Handled;
    }
    ModelParams<unsigned char>& voice = part->voice;
    if (bank->isEffective() &&
        MultiParameterModel::checkBankSelect(bank->getMsb(), bank->getLsb(), false)) {
        voice.set(bank->getMsb(), BankSelectMsb, true);
        voice.set(bank->getLsb(), BankSelectLsb, true);
    }
    bank->reset();
    unsigned char msb = elementValue(&voice, BankSelectMsb);
    unsigned char lsb = elementValue(&voice, BankSelectLsb);
    unsigned char program = data[0];
    if (part->correctBankSelAndProgramNum(msb, lsb, program, false)) {
        voice.set(program, ProgramNumber, true);
    }
    return ReceiveResult_Handled;
}

int ReceiveVoiceOperateVoiceChange::request(Assistant* assistant, const std::uint8_t* address) {
    MultiParameterModel::PartNode* part = firstPart(assistant);
    if (part != nullptr) {
        resendElement(&part->voice, address[2]);
    }
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
