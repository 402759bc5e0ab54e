#include "cma/receive/operations/ReceiveMultiOperateSolo.h"

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

namespace CMA_vst_rack_qx {

int ReceiveMultiOperateSolo::parameterChange(Assistant* assistant, const std::uint8_t* /*address*/,
                                             const std::uint8_t* data) {
    if (!hasDataBytes(data, 2)) {
        return ReceiveResult_RefusedContent;
    }
    ModelParams<unsigned char>* multi = additionalMultiBlock(assistant);
    const unsigned char selected = elementValue(multi, ADD::Multi_CurrentSelectPart);
    const unsigned char solo = elementValue(multi, ADD::Multi_SoloSwitch);
    setElement(multi, data[1], ADD::Multi_CurrentSelectPart, false);
    // Solo that is on and moves to another part follows the selection; it is not switched anew.
    const bool moves = solo == 1 && data[0] == 1 && selected != data[1];
    if (!moves) {
        setElement(multi, data[0], ADD::Multi_SoloSwitch, true);
    }
    return ReceiveResult_Handled;
}

int ReceiveMultiOperateSolo::request(Assistant* assistant, const std::uint8_t* /*address*/) {
    resendElement(additionalMultiBlock(assistant), ADD::Multi_SoloSwitch);
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
