/*
 * Copies bytes between raw records and content data blocks, so neither side keeps a pointer into
 * the other.
 */
#include "console/assistant/J5VRawDataBlocks.h"

#include "console/assistant/J5VRawData.h"
#include "contsrv/files/Data.h"

#include <cstring>

namespace J5VRawDataBlocks {

std::unique_ptr<ContSrv_vst_rack_qx::Data> dataOf(const J5VRawData& raw) {
    // A null pointer or a size of 0 or less gives a block of length 0, and the copy is skipped.
    const unsigned int size = raw.data && raw.size > 0 ? static_cast<unsigned int>(raw.size) : 0;
    auto data =
        std::make_unique<ContSrv_vst_rack_qx::Data>(ContSrv_vst_rack_qx::OpenMode_Read, size);
    if (size > 0)
        std::memcpy(data->getPayload(), raw.data, size);
    return data;
}

void rawOf(const ContSrv_vst_rack_qx::Data& data, J5VRawData& raw) {
    raw.set(data.getPayload(), static_cast<int>(data.getPayloadLength()));
}

} // namespace J5VRawDataBlocks
