#pragma once

#include "syssrv/MemoryHolder.h"

#include <cstring>

namespace ModelSrv_vst_rack_qx {

// Writes size bytes into a field padded to 4 with zero bytes, so that payloads and saved images
// never carry stale buffer contents.
inline void writeModelField(EvtSrv_vst_rack_qx::MemoryHolder& holder, const void* bytes,
                            unsigned int size) {
    unsigned int at = holder.getCurrentOffset(size);
    unsigned char* field = holder.getData() + at;
    if (size != 0) {
        std::memcpy(field, bytes, size);
    }
    std::memset(field + size, 0, ((size + 3u) & ~3u) - size);
}

// A u8 flag in its 4-byte field.
inline void writeModelFlag(EvtSrv_vst_rack_qx::MemoryHolder& holder, bool flag) {
    const unsigned char byte = flag ? 1 : 0;
    writeModelField(holder, &byte, 1);
}

} // namespace ModelSrv_vst_rack_qx
