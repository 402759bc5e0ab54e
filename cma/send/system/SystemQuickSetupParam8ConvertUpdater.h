#pragma once

#include "cma/send/system/SystemMidiConvertUpdater.h"

namespace CMA_vst_rack_qx {

// Sends a quick setup's four settings (00 60+quick setup 08 to 0B).
class SystemQuickSetupParam8ConvertUpdater : public SystemMidiConvertUpdater {
public:
    using SystemMidiConvertUpdater::SystemMidiConvertUpdater;
};

} // namespace CMA_vst_rack_qx
