#include "appcs/converter/OlderRecord.h"

#include "contsrv/files/Data.h"

namespace ContSrv_vst_rack_qx {

bool OlderRecord::take(Data& data, unsigned int size) {
    if (data.getPayloadLength() < size) {
        return false;
    }
    bytes_.assign(data.getPayload(), data.getPayload() + size);
    return true;
}

void OlderRecord::takeRange(const OlderRecord& record, unsigned int offset, unsigned int size) {
    bytes_.assign(record.bytes_.begin() + offset, record.bytes_.begin() + offset + size);
}

} // namespace ContSrv_vst_rack_qx
