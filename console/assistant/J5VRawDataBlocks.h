#pragma once

#include <memory>

class J5VRawData;
namespace ContSrv_vst_rack_qx {
class Data;
}

// The memory API's bytes as content data blocks of the content service, and back.
namespace J5VRawDataBlocks {

// A block to read holding a copy of the record's bytes (none for an empty record).
std::unique_ptr<ContSrv_vst_rack_qx::Data> dataOf(const J5VRawData& raw);
// The block's payload as the record's own bytes.
void rawOf(const ContSrv_vst_rack_qx::Data& data, J5VRawData& raw);

} // namespace J5VRawDataBlocks
