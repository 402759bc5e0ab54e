#pragma once

#include "cma/send/system/SystemMidiConvertUpdater.h"

namespace CMA_vst_rack_qx {

// Sends the sequencer synchronisation settings (00 05 0B and 0C).
class SystemSeqSetupParam8ConvertUpdater : public SystemMidiConvertUpdater {
public:
    using SystemMidiConvertUpdater::SystemMidiConvertUpdater;
};

} // namespace CMA_vst_rack_qx
