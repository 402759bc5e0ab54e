#pragma once

#include "contsrv/files/File.h"

namespace ContSrv_vst_rack_qx {

class Data;

// A file of the in-memory store handled as one Data buffer: openData hands out the whole file,
// closeData writes a buffer back as the file's new contents.
class DataFile : public File {
public:
    // Opens for OpenMode_Write.
    explicit DataFile(char const* name);
    DataFile(char const* name, unsigned int mode, bool flag = false);
    ~DataFile() override;

    // The whole file as one buffer carrying the file's open mode (a read-only opening gives a
    // buffer that refuses writes; write mode an empty one). Null when the file is not open (61).
    // The caller owns the buffer.
    Data* openData();
    // Replaces the entry's bytes with the buffer's payload and deletes the buffer. A file opened
    // for reading writes nothing and answers ContSrvResult_Success; a file that is not open on a
    // writable entry answers ContSrvResult_InvalidArgument; a null buffer answers
    // ContSrvResult_InvalidArgument and deletes nothing.
    unsigned int closeData(Data* data);
    // The same; the store has nothing to flush.
    unsigned int closeDataWithoutSync(Data* data);
};

} // namespace ContSrv_vst_rack_qx
