#include "contsrv/files/MemFile.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"

#include <limits>

namespace ContSrv_vst_rack_qx {

MemFile::MemFile(Data* buffer, unsigned int mode) : data(buffer), openMode(mode) {}

Data* MemFile::makeData(unsigned int size, long long offset, int whence) {
    if (data == nullptr) {
        result = ContSrvResult_InvalidArgument;
        return nullptr;
    }
    if (!(offset == 0 && whence == 1)) {
        long long target = offset;
        if (whence == 0) {
            // Payload offsets; the sum cannot overflow for any offset a caller can pass.
            if (offset > std::numeric_limits<long long>::max() - 28) {
                result = ContSrvResult_BadFormat;
                return nullptr;
            }
            target = offset + 28;
        }
        if (data->seek(target, whence) != 0) {
            result = ContSrvResult_BadFormat;
            return nullptr;
        }
    }
    // A size taken from a container may be anything; a buffer addresses 32-bit offsets.
    if (size > 0xFFFFFFFFu - 28) {
        result = ContSrvResult_BadFormat;
        return nullptr;
    }
    if (openMode == OpenMode_Write) {
        return new Data(openMode, size);
    }
    // The item must lie inside the buffer before anything is allocated for it.
    if (size > data->getRemainingLength()) {
        result = ContSrvResult_BadFormat;
        return nullptr;
    }
    Data* item = new Data(openMode, size);
    if (data->read(item->getPayload(), size) != size) {
        delete item;
        result = ContSrvResult_BadFormat;
        return nullptr;
    }
    return item;
}

} // namespace ContSrv_vst_rack_qx
