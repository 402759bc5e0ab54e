#pragma once

#include "cma/receive/SysExHighBase.h"

namespace CMA_vst_rack_qx {

// A first-level dispatcher valid while the part that voice-block messages address holds a drum
// voice.
class SysExHighDrumVoice : public SysExHighBase {
public:
    int checkState(Assistant* assistant) override;
};

} // namespace CMA_vst_rack_qx
