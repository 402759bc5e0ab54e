#pragma once

#include "cma/receive/SysExHighBase.h"

namespace CMA_vst_rack_qx {

// A first-level dispatcher valid in the multi state.
class SysExHighMulti : public SysExHighBase {
public:
    int checkState(Assistant* assistant) override;
};

} // namespace CMA_vst_rack_qx
