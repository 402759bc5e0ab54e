/*
 * Copies a received payload into the buffer's own vector and turns a failed allocation into a
 * false result, which the first fill also logs.
 */
#include "bda/blocks/filedump/FileDumpBuffer.h"

#include "bda/common/Diagnostics.h"

#include "syssrv/evtsrv/UDebug.h"

#include <new>

namespace BDA_vst_rack_qx {

// A length of zero succeeds and leaves the buffer empty, as isDataEmpty then reports.
bool FileDumpBuffer::overWriteFileDumpData(const std::uint8_t* data, std::uint32_t length) {
    try {
        data_.assign(data, data + length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool FileDumpBuffer::initData(const std::uint8_t* data, std::uint32_t length) {
    if (!overWriteFileDumpData(data, length)) {
        dumpPosition("./BulkExecuterFileDump.h", __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("File Dump Buufer's data is over flow !!!\n");
        return false;
    }
    return true;
}

} // namespace BDA_vst_rack_qx
