#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace ModelSrv_vst_rack_qx {

// A u8 flag in its 4-byte field.
inline void writeModelFlag(EvtSrv_vst_rack_qx::MemoryHolder& holder, bool flag) {
    holder.writeU8(flag ? 1 : 0);
}

} // namespace ModelSrv_vst_rack_qx
