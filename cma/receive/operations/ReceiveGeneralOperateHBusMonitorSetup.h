#pragma once

#include "cma/receive/operations/ReceiveParameterOperation.h"

namespace CMA_vst_rack_qx {

// 70 02 01: the system setting "hBus Audio Setup".
class ReceiveGeneralOperateHBusMonitorSetup : public ReceiveParameterOperation {
public:
    // "hBus Audio Setup" in the system settings block.
    static constexpr unsigned int HBusAudioSetupIndex = 30;

    ReceiveGeneralOperateHBusMonitorSetup()
        : ReceiveParameterOperation(&systemSettingsBlock, HBusAudioSetupIndex, Write::Forced) {}
};

} // namespace CMA_vst_rack_qx
