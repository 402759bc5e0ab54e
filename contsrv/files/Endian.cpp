/*
 * Swaps bytes in place, one element at a time; the size is checked before the buffer is touched,
 * and a null buffer counts as success with nothing done.
 */
#include "contsrv/files/Endian.h"

#include "contsrv/content/ContSrvResult.h"

#include <algorithm>

namespace ContSrv_vst_rack_qx {

unsigned int Endian::reverse(void* buffer, unsigned int size, unsigned int count) {
    if (size != 1 && size != 2 && size != 4) {
        return ContSrvResult_BadArgument;
    }
    auto* bytes = static_cast<unsigned char*>(buffer);
    if (size > 1 && bytes != nullptr) {
        for (unsigned int i = 0; i < count; ++i, bytes += size) {
            std::reverse(bytes, bytes + size);
        }
    }
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
