#include "cma/receive/operations/ReceiveMultiOperateMute.h"

#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int MuteSwitchIndex = 0;
} // namespace

int ReceiveMultiOperateMute::parameterChange(Assistant* assistant, const std::uint8_t* /*address*/,
                                             const std::uint8_t* data) {
    if (!hasDataBytes(data, 2) || data[1] >= AdditionalParameterModel::PartSum) {
        return ReceiveResult_RefusedContent;
    }
    setElement(additionalMultiBlock(assistant), 0, ADD::Multi_SoloSwitch, false);
    setElement(additionalMultiPartBlock(assistant, data[1]), data[0], MuteSwitchIndex, true);
    return ReceiveResult_Handled;
}

int ReceiveMultiOperateMute::request(Assistant* assistant, const std::uint8_t* /*address*/) {
    for (unsigned int part = 0; part < AdditionalParameterModel::PartSum; ++part) {
        resendElement(additionalMultiPartBlock(assistant, part), MuteSwitchIndex);
    }
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
