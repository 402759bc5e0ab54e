#pragma once

#include "cma/send/system/SystemNameConvertUpdater.h"

namespace CMA_vst_rack_qx {

// Sends a user micro tuning's name (20 characters at 00 50+scale 00 to 13).
class MicroTuningNameConvertUpdater : public SystemNameConvertUpdater {
public:
    using SystemNameConvertUpdater::SystemNameConvertUpdater;
};

} // namespace CMA_vst_rack_qx
