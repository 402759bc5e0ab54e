#include "cma/receive/operations/ReceivePartSetControl.h"

#include "cma/assistant/Assistant.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExPartSetControl.h"

namespace CMA_vst_rack_qx {

namespace {

bool isPartSetControl(const std::uint8_t* address) {
    return address[1] == 0x00 && address[2] == 0x00;
}

} // namespace

int ReceivePartSetControl::parameterChange(Assistant* assistant, const std::uint8_t* address,
                                           const std::uint8_t* data) {
    if (!isPartSetControl(address)) {
        return ReceiveResult_Handled;
    }
    assistant->setPartSetControl(data[0]);
    return request(assistant, address);
}

int ReceivePartSetControl::request(Assistant* assistant, const std::uint8_t* address) {
    if (isPartSetControl(address)) {
        assistant->getSendMessageTools()->sendSysExPartSetControl(
            receivedPartSetControl(assistant));
    }
    return ReceiveResult_Handled;
}

} // namespace CMA_vst_rack_qx
