#include "cma/receive/operations/ReceiveParameterOperation.h"

#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

int ReceiveParameterOperation::parameterChange(Assistant* assistant,
                                               const std::uint8_t* /*address*/,
                                               const std::uint8_t* data) {
    if (write_ == Write::None) {
        return ReceiveResult_Handled;
    }
    if (!hasDataBytes(data, 1)) {
        return ReceiveResult_RefusedContent;
    }
    setElement(locate_(assistant), data[0], element_, write_ == Write::Forced);
    return ReceiveResult_Handled;
}

int ReceiveParameterOperation::request(Assistant* assistant, const std::uint8_t* /*address*/) {
    resendElement(locate_(assistant), element_);
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
