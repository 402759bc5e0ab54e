/*
 * Carries a store entry's bytes into a single Data buffer and back. The caller owns the buffer
 * between openData and closeData, and closing stores its payload unless the file was opened for
 * reading.
 */
#include "contsrv/files/DataFile.h"

#include "contsrv/files/Data.h"

#include <memory>

namespace ContSrv_vst_rack_qx {

DataFile::DataFile(char const* name) : File(name, OpenMode_Write) {}

DataFile::DataFile(char const* name, unsigned int mode, bool flag) : File(name, mode, flag) {}

DataFile::~DataFile() = default;

Data* DataFile::openData() {
    if (!isOpen()) {
        setResult(ContSrvResult_InvalidArgument);
        return nullptr;
    }
    const std::uint64_t size = getSize();
    // The 28 header bytes ahead of the payload count towards the limit.
    if (size > 0xFFFFFFFFu - 28) {
        // A buffer addresses its bytes with 32-bit offsets.
        setResult(ContSrvResult_BadFormat);
        return nullptr;
    }
    return makeData<Data>(static_cast<unsigned int>(size), 0, 0);
}

unsigned int DataFile::closeData(Data* data) {
    if (data == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    // Ownership is taken before the checks, so every return below deletes the buffer, the failing
    // one included.
    std::unique_ptr<Data> owned(data);
    if (getOpenMode() == OpenMode_Read) {
        return ContSrvResult_Success;
    }
    StoreLock hold;
    Bytes* entry = writableEntry();
    if (entry == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    entry->assign(data->getPayload(), data->getPayload() + data->getPayloadLength());
    setPosition(entry->size());
    return ContSrvResult_Success;
}

unsigned int DataFile::closeDataWithoutSync(Data* data) {
    return closeData(data);
}

} // namespace ContSrv_vst_rack_qx
