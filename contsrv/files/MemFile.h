#pragma once

namespace ContSrv_vst_rack_qx {

class Data;

// A file view over a Data buffer that it does not own: items are cut out of it (or made for it)
// as new buffers. The base of the project container.
class MemFile {
public:
    MemFile(Data* data, unsigned int mode);

    // Seeks the underlying buffer (unless offset 0 from the current offset; whence 0 counts from
    // the payload start, 1 from the current offset, 2 from the length) and returns a new buffer of
    // size bytes read from there (empty in write mode). Null, with the result
    // ContSrvResult_BadFormat, when the seek fails or fewer than size bytes remain; 61 without a
    // buffer. The caller owns the result.
    Data* makeData(unsigned int size, long long offset, int whence);

    unsigned int getResult() const { return result; }
    void setResult(unsigned int value) { result = value; }
    unsigned int getOpenMode() const { return openMode; }
    Data* getData() const { return data; }

protected:
    Data* data;
    unsigned int result = 1;
    unsigned int openMode;
};

} // namespace ContSrv_vst_rack_qx
