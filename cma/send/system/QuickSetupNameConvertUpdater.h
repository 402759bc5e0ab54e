#pragma once

#include "cma/send/system/SystemNameConvertUpdater.h"

namespace CMA_vst_rack_qx {

// Sends a quick setup's name (8 characters at 00 60+quick setup 00 to 07).
class QuickSetupNameConvertUpdater : public SystemNameConvertUpdater {
public:
    using SystemNameConvertUpdater::SystemNameConvertUpdater;
};

} // namespace CMA_vst_rack_qx
