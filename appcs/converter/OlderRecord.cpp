/*
 * Copies older-series records out of content buffers and turns their fixed-length names into plain
 * strings.
 */
#include "appcs/converter/OlderRecord.h"

#include "contsrv/files/Data.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_rack_qx {

std::string olderName(const std::uint8_t* bytes, std::size_t size) {
    // Masking with 0xDF clears bit 5, so blank (0x20) and NUL (0x00) both test as zero. "Pad"
    // followed by seven blanks shrinks from 10 to 3; an all-blank name gives an empty string.
    while (size > 0 && (bytes[size - 1] & 0xDF) == 0) {
        --size;
    }
    std::string name(reinterpret_cast<const char*>(bytes),
                     strnlen(reinterpret_cast<const char*>(bytes), size));
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
}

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
